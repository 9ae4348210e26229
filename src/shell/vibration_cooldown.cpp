/*
 * A coroutine that waits out one tick, lets VibrationManager take requests again, then destroys
 * its own object.
 */
#include "shell/vibration_cooldown.h"

#include "engine/scene/object.h"
#include "shell/vibration_manager.h"

namespace shell {

engine::Routine VibrationCooldown::cooldown(float duration) {
    co_await engine::seconds(duration);
    VibrationManager::isVibrating = false;
    object().destroy();
}

} // namespace shell
