/*
 * Turns touch events into clicks and a squash of the object's scale. A press that finds the button
 * interactive sets held_, and sliding off or back on changes the squash only while that is set.
 * Each change goes through squashTo, which replaces the running routine, so one easing at a time
 * drives squash_.
 */
#include "engine/ui/button.h"

#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>

namespace engine::ui {

void Button::click() { onClick(); }

void Button::onPress(const Touch&) {
    if (!interactive()) return;
    held_ = true;
    over_ = true;
    squashTo(pressedScale);
    if (pressSound) world().guarded("press sound", this, [&] { pressSound(); });
}

void Button::onRelease(const Touch&) {
    held_ = false;
    squashTo(1);
}

void Button::onTap(const Touch&) {
    if (interactive()) click();
}

void Button::onEnter(const Touch&) {
    if (!held_ || over_) return;
    over_ = true;
    squashTo(pressedScale);
}

void Button::onExit(const Touch&) {
    if (!held_) return;
    over_ = false;
    squashTo(1);
}

void Button::onDisable() {
    held_ = false;
    if (squash_ != 1) {
        object().localScale.x = restScale_.x;
        object().localScale.y = restScale_.y;
        squash_ = 1;
    }
}

void Button::squashTo(float target) {
    stop(squashRoutine_);
    // Mid-squash the object's scale already includes the factor, so reading it then would leave
    // the button smaller for good.
    if (squash_ == 1) restScale_ = {object().localScale.x, object().localScale.y};
    if (object().activeInHierarchy()) squashRoutine_ = run(squash(target));
}

Routine Button::squash(float target) {
    while (std::fabs(squash_ - target) > 0.001f) {
        // Eases by the same share each moment, however long the frames are.
        float dt = time().unscaledDeltaTime;
        // With squashTime 0.08, 0.08 seconds of frames cover 1 - e^-3, about 95% of the way.
        float k = 1 - std::exp(-dt * 3 / std::max(squashTime, 0.001f));
        squash_ += (target - squash_) * k;
        object().localScale.x = restScale_.x * squash_;
        object().localScale.y = restScale_.y * squash_;
        co_await nextFrame();
    }
    // Lands exactly on the target, since squashTo and onDisable compare squash_ with 1 exactly.
    squash_ = target;
    object().localScale.x = restScale_.x * squash_;
    object().localScale.y = restScale_.y * squash_;
}

} // namespace engine::ui
