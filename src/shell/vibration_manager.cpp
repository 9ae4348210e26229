/*
 * Gates haptic requests with one static busy flag. The three strengths all pass through
 * VibrateAndroid, which sets the flag, asks the device to vibrate and creates a timer object that
 * clears the flag later.
 */
#include "shell/vibration_manager.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/vibrator.h"
#include "shell/vibration_cooldown.h"

namespace shell {

bool VibrationManager::isVibrating = false;
bool VibrationManager::vibrator = false;

namespace {

const platform::Log logger("Vibration");

} // namespace

void VibrationManager::start() { vibrator = true; }

void VibrationManager::VibrateLight() {
    logger.debug("VibrateLight");
    VibrateAndroid(30);
}

void VibrationManager::VibrateMedium() { VibrateAndroid(50); }

void VibrationManager::VibrateHeavy() { VibrateAndroid(70); }

void VibrationManager::VibrateAndroid(long milliseconds) {
    if (isVibrating) return;
    isVibrating = true;
    // Before a manager has started the device stays still, yet the flag and its timer run as
    // usual.
    if (vibrator) platform::Vibrator::vibrate(static_cast<float>(milliseconds) * 0.001f);
    // A light tick passes 35 here, which reaches the timer as 0.035 seconds.
    ResetVibrationCooldown(static_cast<float>(milliseconds + 5));
}

void VibrationManager::ResetVibrationCooldown(float vibrationCooldownTime) {
    auto& world = engine::world();
    auto& holder = world.create("VibrationCooldown");
    // Kept across loads: a timer lost with its scene would leave the flag set, and every later
    // request would be dropped.
    world.keep(holder);
    holder.add<VibrationCooldown>().StartCooldown(vibrationCooldownTime * 0.001f);
}

// Changes the flag alone: a timer already created keeps running.
void VibrationManager::CancelVibration() { isVibrating = false; }

} // namespace shell
