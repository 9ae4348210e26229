#pragma once
/// The return trips from a location to the store and inventory, the album or a season scene. It
/// remembers the location that was shown, so that the way back (JumpTarget -1) finds it.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>

/// ManagerLoaderInventarAndStoreSceneOrSceneAlbom: opens the store, inventory, album and season scenes.
class ManagerLoaderInventarAndStoreSceneOrSceneAlbom : public engine::Component {
public:
    static constexpr const char* storeAndInventoryScene = "SceneStoreAndInvent";
    static constexpr const char* albumScene = "SceneAlbom";
    static constexpr float settleDelay = 0.25f; ///< between the out-animation and the load

    // Shared with every scene
    inline static std::string index;           ///< the return scene: the location a trip started from
    inline static int indexInventOrStore = 0;  ///< 0 the inventory, n ≥ 1 the store at tab n
    inline static int indexInvent = -1;        ///< the inventory's location tab pressed on opening
    inline static std::string sceneSeasonName; ///< the season scene to open
    inline static engine::Ref<engine::Object> buttonsStat; ///< the location HUD

    // Return trips: each loads only when a location is shown
    /// Opens the inventory (`j` 0) or the store at tab `j`.
    void ChangeIndexOfOpenInventarOrStore(int j);
    /// Opens the album at page `j`.
    void ChangeIndexOfOpenAlbom(int j);
    /// Opens the season scene named by `sceneSeasonName` behind the curtain.
    void ChangeIndexOfOpenSesons();
    /// Opens the season scene `nameSeasonScene` behind the curtain; the HUD is hidden.
    void ChangeIndexOfOpenSesons(const std::string& nameSeasonScene);

    // Loads
    /// Loads `sceneName` asynchronously, logging its progress, and lets it in once it is ready.
    void LoadSceneAsync(const std::string& sceneName);
    /// Empties the coffee game's cup.
    void BackScene();
    /// Loads the shown scene again, asynchronously.
    void ReloadSceen();

    void start() override;

private:
    /// Records the first loaded location as the return scene; false when none is loaded.
    static bool findLocation();
    void openStoreAndInventory();
    void openAlbum();
    void openSeason();
    engine::Routine loadWhenReady(std::string scene);
};
