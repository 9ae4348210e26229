/*
 * Tracks by id the touches that blocked the view drag, and lifts the block when one ends by
 * release, by the per-frame check, or by its id being used again.
 */
#include "shell/ignor_collaider_on_button.h"

#include "engine/input/input.h"
#include "engine/input/touch.h"

void IgnorCollaiderOnButton::SetCheck(bool ch) {
    check = ch;
    if (ch) invoke(&IgnorCollaiderOnButton::checkAgain, 0.025f);
}

void IgnorCollaiderOnButton::clear(const engine::Touch& touch) {
    // During a drag of the view the touch is ignored, so sliding over a button does not break the
    // drag off.
    if (!backCheck) return;
    check = false;
    clearingTouches_.insert(touch.id);
}

void IgnorCollaiderOnButton::onRelease(const engine::Touch& touch) {
    clearingTouches_.erase(touch.id);
    check = true;
}

void IgnorCollaiderOnButton::settleEndedTouches() {
    if (clearingTouches_.empty()) return;
    auto* input = engine::engineInstance().find<engine::Input>();
    for (auto it = clearingTouches_.begin(); it != clearingTouches_.end();) {
        // Without an input object, the remembered touches count as ended, so the view cannot stay
        // blocked.
        if (input && input->touching(*it)) {
            ++it;
            continue;
        }
        it = clearingTouches_.erase(it);
        check = true;
    }
}

void IgnorCollaiderOnButton::touchBegan(int id) {
    if (clearingTouches_.erase(id) > 0) check = true;
}
