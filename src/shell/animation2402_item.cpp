/*
 * Loops one routine between enable and disable, with `place` turning a share from 0 (rest) to 1
 * (top) into the item's height and the shadow's size.
 */
#include "shell/animation2402_item.h"

#include "engine/scene/world.h"
#include "shell/math_anim_function.h"

void Animation2402Item::onEnable() {
    // Rest is measured at each enable, which relies on `onDisable` having put the item back.
    // `OBJECT0` must be set by now.
    startPos0 = OBJECT0->localPosition;
    if (OBJECT1) startPos1 = OBJECT1->localScale;
    stop(bob_);
    bob_ = run(bob());
}

void Animation2402Item::onDisable() {
    stop(bob_);
    // Back to rest, so the next enable takes the true resting place and the item cannot drift.
    if (OBJECT0) place(0);
}

void Animation2402Item::place(float share) {
    // At share 0.5 the item is 0.0375 up and a shadow of scale 1 is at 0.95.
    OBJECT0->localPosition = engine::lerp(startPos0, startPos0 + engine::Vec3{0, rise, 0}, share);
    if (OBJECT1)
        OBJECT1->localScale = {engine::lerp(startPos1.x, shadowScale, share),
                               engine::lerp(startPos1.y, shadowScale, share), startPos1.z};
}

engine::Routine Animation2402Item::bob() {
    for (;;) {
        for (float i = 0; i < 1; i += engine::time().deltaTime * speed) {
            place(MathAnimFunction::easedShare(i));
            co_await engine::nextFrame();
        }
        place(1);
        for (float i = 0; i < 1; i += engine::time().deltaTime * speed) {
            place(1 - MathAnimFunction::easedShare(i));
            co_await engine::nextFrame();
        }
        place(0);
    }
}
