#pragma once
/// Short haptic ticks in three strengths (light 30 ms, medium 50 ms, heavy 70 ms). One tick at a
/// time: a request made while one runs, or within 5 ms after it, is dropped, not queued.

#include "engine/scene/component.h"

namespace shell {

/// The haptics of the game.
class VibrationManager : public engine::Component {
public:
    /// Set from a request until its tick and 5 ms more have passed.
    static bool isVibrating;
    /// True once a manager has started: the device's vibrator is known.
    static bool vibrator;

    void start() override;

    // Requests
    static void VibrateLight();
    static void VibrateMedium();
    static void VibrateHeavy();
    /// A tick of `milliseconds` on the device, unless one is busy.
    static void VibrateAndroid(long milliseconds);
    /// Clears the busy flag after `vibrationCooldownTime` milliseconds of game time.
    static void ResetVibrationCooldown(float vibrationCooldownTime);
    /// Clears the busy flag at once.
    static void CancelVibration();

    // Impacts of the other phone family, which has no haptics here
    static void TriggerLightImpact() {}
    static void TriggerMediumImpact() {}
    static void TriggerHeavyImpact() {}
};

} // namespace shell
