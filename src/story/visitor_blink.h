#pragma once
/// A visitor's blink: now and then, at random, the visitor's animation plays its "Blink" clip (the
/// closed lids shown for a moment), and once in a while twice in a row.

#include "engine/animation/animation.h"
#include "engine/scene/component.h"

/// VisitorBlink: plays a visitor's blink every few seconds while the visitor is shown.
class VisitorBlink : public engine::Component {
public:
    static constexpr const char* clipName = "Blink";

    engine::Ref<engine::anim::Animation> clips; ///< holds the "Blink" clip
    float shortest = 2.5f;                      ///< seconds between blinks, at least
    float longest = 6.5f;                       ///< and at most

    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine blinking();

    engine::RoutineId routine_;
};
