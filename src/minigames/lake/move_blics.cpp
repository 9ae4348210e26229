/*
 * Eases the local height between `low` and `high` without end, five seconds each way, beginning at
 * `low`.
 */
#include "minigames/lake/move_blics.h"

#include "engine/scene/object.h"
#include "shell/math_anim_function.h"

engine::Routine MoveBlics::drift() {
    for (;;) {
        for (float from : {low, high}) {
            // An exact comparison works here, as `from` is a copy of one of the two constants.
            float to = from == low ? high : low;
            for (float t = 0; t < 1; t += engine::time().deltaTime / seconds) {
                object().localPosition.y = from + (to - from) * MathAnimFunction::easedShare(t);
                co_await engine::nextFrame();
            }
            object().localPosition.y = to;
        }
    }
}
