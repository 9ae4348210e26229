#pragma once
/// Switches touch input off and on for whole groups of objects while panels, dialogues, prompts, the
/// tutorial or a mini-game are open, found afresh by their tag at every call: the tappable world
/// objects ("Collider"), the interface buttons ("Button") and the visiting characters ("Characters").
/// A lock is not counted: one unlock undoes any number of locks.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

/// CloserAllColider: the input locks.
class CloserAllColider : public engine::Component {
public:
    static constexpr const char* colliderTag = "Collider";
    static constexpr const char* buttonTag = "Button";
    static constexpr const char* charactersTag = "Characters";
    /// How far parking moves the world colliders, along both axes.
    static constexpr float parkingDistance = 100;

    // ---- class-wide locks: an object that lacks a part is handled as far as it goes -------------
    /// Visitors stop talking and the world objects stop taking touches.
    static void ClickOff();
    /// The reverse; each flower also tests again whether it is due.
    static void ClickOn();
    /// World objects, buttons and visitors all on or all off.
    static void ColseAllButtonsStatic(bool on);
    /// Moves the world colliders out of reach for a mini-game; their bodies become static.
    static void DisPosCollider();
    /// Moves them back; their bodies become static.
    static void SetPosCollider();

    // ---- scene controls: every tagged object must carry the part, or the pass stops there -------
    /// Remembers the world objects and switches their colliders off.
    void Click();
    /// Remembers the buttons and switches them per `b`.
    void ClickButton(bool b);
    /// The remembered objects' colliders come back on after 0.66 s.
    void NotClick();
    /// The remembered objects' colliders back on; objects without one are skipped.
    void ColliderOn();
    /// Flips every world collider and every button.
    void CloseAllButtons();
    /// Every world collider and every button on or off.
    void CloseAllButtons(bool on);

    /// The objects remembered by the last `Click` or `ClickButton`.
    std::vector<engine::Ref<engine::Object>> g;

private:
    static void moveParked(float by);
};
