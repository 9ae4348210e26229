/*
 * Joins two parabolas that meet at one half: 0.25 gives 0.125 and 0.75 gives 0.875.
 */
#include "shell/math_anim_function.h"

#include "engine/scene/math.h"

float MathAnimFunction::EasingInverseSquare(float x) {
    if (x < 0.5f) return 2 * x * x;
    float back = 1 - x;
    return 1 - 2 * back * back;
}

float MathAnimFunction::easedShare(float t) { return engine::clamp01(EasingInverseSquare(t)); }
