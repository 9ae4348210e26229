#pragma once
/// A decoration of the home's lake, won through daily tasks, or its button in the decoration menu.
/// An owned decoration shows while the player keeps it switched on; its button shows once it is
/// owned, faint while the decoration is switched off, and switches it with a grow or a shrink.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <array>
#include <string>
#include <string_view>

/// FishGameInterierObjects: a lake decoration, or its menu button.
class FishGameInterierObjects : public engine::Component {
public:
    static constexpr float offAlpha = 0.5f;
    static constexpr float growSpeed = 2.5f;
    /// Every decoration, by the name its object, its button and its keys carry.
    static constexpr std::array<std::string_view, 9> names{
        "Corals", "Crab", "Flashlights", "Mushrooms", "Plant1", "Snail", "Stone", "Torch", "Frog"};

    engine::Ref<engine::Object> inGame; ///< the decoration a button switches
    bool isItem = false;                ///< a decoration, not a button

    static std::string ownedKey(std::string_view name) { return "FishGameObj" + std::string(name); }
    static std::string activeKey(std::string_view name) { return ownedKey(name) + "isActive"; }
    static bool owned(std::string_view name);
    static bool active(std::string_view name);

    /// The button's handler: switches the decoration of that name.
    void ReloadColor(const std::string& name);
    /// Grows `inGame` in or shrinks it out by the decoration's switch.
    void UpdateInGame(const std::string& name);

    void start() override;
    void onTap(const engine::Touch&) override { ReloadColor(object().name); }

private:
    void setPictureAlpha(float alpha);
    engine::Routine grow(engine::Ref<engine::Object> target, bool in);
};
