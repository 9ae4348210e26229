#pragma once
/// The jump menu's moves between the locations, the main scene and the way back from the store: a
/// JumpTarget in (1 home, 2 café, 3 garden, 4 store, 5 tent, 10 the main scene, -1 the return scene),
/// a scene load out, behind the loading curtain or a plain one.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <array>
#include <string>
#include <string_view>

class AnimationButtons;

/// SwitchZone: moves the player between scenes from the jump menu.
class SwitchZone : public engine::Component {
public:
    /// The five locations, in ItemLocation order; only these bring the HUD back after a load.
    static constexpr std::array<std::string_view, 5> locationScenes{"SceneHome", "SceneCafe", "SceneGard",
                                                                    "SceneStore", "SceneTent"};
    static constexpr const char* mainScene = "MainScene";
    static constexpr float settleDelay = 0.25f; ///< between an animation and what follows it
    static constexpr float buttonWatchSeconds = 10;

    // Set on the scene object
    engine::Ref<AnimationButtons> animationButtons; ///< the fade of the jump menu's buttons
    engine::Ref<engine::Object> StartInv;           ///< the wardrobe's way out of the store

    // Shared with every scene
    inline static std::string nameScene;            ///< the scene a jump is loading; cleared once it is shown
    inline static int indexScene = -1;              ///< the ItemLocation of the location last loaded
    inline static engine::Ref<engine::Object> anim; ///< the scene-transition object
    inline static engine::Ref<engine::Object> menu; ///< the jump menu's panel
    inline static engine::Ref<engine::Object> panel;     ///< the location HUD
    inline static engine::Ref<engine::Object> StartInvs; ///< the last `StartInv` set

    // Scene names and JumpTargets
    static bool isLocationScene(std::string_view scene);
    /// The scene of a JumpTarget 1 to 5 or 10; empty for any other.
    static std::string sceneOfTarget(int target);
    /// The JumpTarget of a location scene; 0 for any other scene.
    static int targetOfLocation(std::string_view scene);

    // Jumps
    /// Goes to a JumpTarget behind the loading curtain (the main scene with a plain load).
    void CameraMove(int a);
    /// Goes to a JumpTarget with a plain load.
    void CameraJump(int a);
    /// Shows the HUD and hides the jump menu's panel.
    void SetBack();
    /// A plain load of `nameScene`; the menu's buttons come back once it is shown.
    void WeitMethod();
    /// A plain load of `nameScene` with the in-animation, the menu's buttons and the HUD.
    void WeitMethodns();
    /// The jump menu's panel fades away.
    void WeitLoadSceneMethod();
    /// Fades the scene cover back to clear.
    static void WeitLoadSceneMethodIn();
    /// The way back from the store-and-inventory scene to the return scene.
    static void LoadFromInvent();
    /// A plain load of `scene`.
    void ReloadScene(const std::string& scene);

    void start() override;
    void update() override;

private:
    /// The mini-games' result panels are hidden and the coffee cup emptied.
    static void leaveMiniGames();
    /// The target itself, or for -1 the target of the return scene (0 when it is no location).
    static int resolve(int a);
    void menuFades();
    void hideMenu();
    void buttonsOn();
    engine::Routine watchButtons(std::string scene);
};
