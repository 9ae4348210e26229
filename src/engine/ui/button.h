#pragma once
/// A button: a tap on it runs its click handlers in order. While held it squashes a little and eases
/// back when let go. A disabled or non-interactable button still takes the touch (nothing behind it
/// gets it) but does nothing.

#include "engine/scene/math.h"
#include "engine/ui/control.h"
#include "engine/ui/signal.h"

#include <functional>

namespace engine::ui {

class Button : public Control {
public:
    Signal<> onClick;
    /// Played when it is pressed (set by the game).
    std::function<void()> pressSound;
    float pressedScale = 0.95f;
    float squashTime = 0.08f; ///< seconds to ease most of the way to or from the pressed scale

    /// Runs the click handlers, as a tap would (whether or not it is interactable).
    void click();
    /// Whether a touch holds it down now.
    bool held() const { return held_; }

    void onPress(const Touch&) override;
    void onRelease(const Touch&) override;
    void onTap(const Touch&) override;
    void onEnter(const Touch&) override;
    void onExit(const Touch&) override;
    void onDisable() override;

private:
    void squashTo(float target);
    Routine squash(float target);

    bool held_ = false;
    bool over_ = false;
    float squash_ = 1;
    Vec2 restScale_{1, 1};
    RoutineId squashRoutine_;
};

} // namespace engine::ui
