#pragma once
/// The timer of one haptic tick: it clears the shared busy flag when its time is up and then goes.

#include "engine/scene/component.h"

namespace shell {

/// The busy timer of a haptic tick.
class VibrationCooldown : public engine::Component {
public:
    /// Waits `duration` seconds of game time, clears the busy flag and destroys its object.
    void StartCooldown(float duration) { run(cooldown(duration)); }

private:
    engine::Routine cooldown(float duration);
};

} // namespace shell
