#pragma once
/// The blender game's recipe card: the drink to make, its name and up to four ingredients, each row
/// ticked off as its ingredient goes in. When the blend is exactly the drink, every ingredient control
/// locks and the start button lights up.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>
#include <vector>

namespace engine::render {
class TextMesh;
}

/// RecipeBlender: the recipe card. Its object's four children are the card's rows; each row holds
/// one picture per ingredient, named by it ("milk", "3"), with a "Tick" child shown once it is in.
class RecipeBlender : public engine::Component {
public:
    engine::Ref<engine::Object> StartButton;          ///< sprite and box collider
    engine::Ref<engine::render::TextMesh> nameYogurt; ///< the drink's name
    std::vector<engine::Ref<engine::Object>> ingrid;  ///< controls switched on and off together
    /// Entries of `ingrid` that stay off on the first drink until the blender lights them.
    int firstLocked = 3, lastLocked = 11;

    inline static int index = 0;                 ///< the drink being made
    inline static std::string namebool;          ///< the base it needs before its berries
    inline static std::string veritificationRes; ///< the blend so far: names, each followed by ","

    bool checkRadey = false; ///< the blend changed: test it

    static constexpr engine::Color unmarked{1, 1, 1, 1};
    static constexpr engine::Color marked{1, 1, 1, 0.4f};

    void start() override;
    void update() override;

    /// Sets the card up for the next drink.
    void CreateList();
    /// Draws the next drink from the unlocked ones, away from the last four, and records it.
    int GetRandomIndex();
    /// `name` went in: tick its row and test the blend.
    void UpdateAgrigation(const std::string& name);
    /// Tests the blend; on a match the controls lock and the start button lights up.
    void VerificationRecipe();
    void IngridOn();
    void IngridOff();
    /// The blend is emptied and the ticks taken off.
    void ResetGame();

    /// The card's rows as shown: the ingredient picture of each row in use.
    std::vector<engine::Object*> shownPictures() const;

private:
    engine::Routine StartForce();
    void showName();
};
