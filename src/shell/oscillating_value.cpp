/*
 * A running clock drives a triangle wave between the two limits, and its whole part becomes the
 * label's largest size.
 */
#include "shell/oscillating_value.h"

#include "engine/scene/world.h"

#include <cmath>

void OscillatingValue::awake() {
    if (!text) return;
    minValue = text->maxSize;
    maxValue = minValue + 5;
}

void OscillatingValue::update() {
    if (!text) return;
    time += engine::time().deltaTime * speed;
    float span = maxValue - minValue;
    if (span <= 0) return;
    float r = std::fmod(time, 2 * span);
    if (r < 0) r += 2 * span;
    // With limits 70 and 75, r runs from 0 to 10: r = 3 gives 75 - 2 = 73 going up, and r = 8
    // gives 75 - 3 = 72 coming down.
    float value = minValue + span - std::abs(r - span);
    text->maxSize = std::trunc(value);
}
