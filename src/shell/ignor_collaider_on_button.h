#pragma once
/// Keeps a press on an interface button from also dragging the location view. A touch that presses a
/// button, or slides onto one while no drag of the view runs, clears the class-wide `check`; the end
/// of that touch, wherever it lifts, sets it again.

#include "engine/scene/component.h"

#include <set>

/// IgnorCollaiderOnButton: the drag guard on interface buttons.
class IgnorCollaiderOnButton : public engine::Component {
public:
    /// The location view may be dragged.
    inline static bool check = true;
    /// No drag of the view is in progress.
    inline static bool backCheck = true;

    // ---- controls -------------------------------------------------------------------------------
    /// Sets `check`; a true is set once more 0.025 s later.
    void SetCheck(bool ch);
    /// Kept for the scenes' bindings: does nothing.
    void UnCheck() {}

    // ---- the end of a touch -----------------------------------------------------------------------
    /// Sets `check` once a touch that cleared it has lifted. Run each frame by the guard and the view
    /// drag, so that a touch that lifts away from every button still frees the view.
    static void settleEndedTouches();
    /// A new touch with this id began, so the earlier one with the same id has ended.
    static void touchBegan(int id);

    void update() override { settleEndedTouches(); }
    void onPress(const engine::Touch& touch) override { clear(touch); }
    void onEnter(const engine::Touch& touch) override { clear(touch); }
    void onRelease(const engine::Touch& touch) override;

private:
    void checkAgain() { check = true; }
    static void clear(const engine::Touch& touch);

    /// The touches that cleared `check` and have not been seen to end.
    inline static std::set<int> clearingTouches_;
};
