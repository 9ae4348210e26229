/*
 * Fans the buttons between the menu's origin and their places in `pos`. `awake` pairs the two
 * lists by index and hides the buttons at zero scale; each `SetPos` then runs one fan in the other
 * direction.
 */
#include "minigames/lake/item_pool_lake_game.h"

#include "engine/app/host.h"
#include "platform/store.h"
#include "shell/math_anim_function.h"

void ItemPoolLakeGame::awake() {
    for (std::size_t k = 0; k < objects.size() && k < pos.size(); ++k)
        if (objects[k]) poolPos[&*objects[k]] = pos[k];
    for (auto& o : objects)
        if (o) o->localScale = {0, 0, 1};
}

void ItemPoolLakeGame::onEnable() {
    if (engine::host().store().getInt("FishGameObjStone", 0) == 0) object().setActive(false);
}

void ItemPoolLakeGame::SetPos() {
    open = !open;
    // Two fans running at once would both write the same buttons, so the old one goes first.
    stop(fan_);
    fan_ = run(fan(open));
}

engine::Routine ItemPoolLakeGame::fan(bool opening) {
    for (float t = 0;; t += engine::time().deltaTime * speed) {
        // The pass that ends the loop uses exactly 1, so the buttons finish on their places, or at
        // the origin with no size.
        float e = t >= 1 ? 1 : MathAnimFunction::easedShare(t);
        for (auto& ref : objects) {
            if (!ref) continue;
            engine::Object& b = *ref;
            if (opening) {
                engine::Vec2 to = poolPos[&b];
                b.localPosition = {to.x * e, to.y * e, b.localPosition.z};
                b.localScale = {e, e, 1};
            } else {
                // Shrinks the place the button has now, so closing can begin from a half-open fan
                // without a jump in position.
                b.localPosition = {b.localPosition.x * (1 - e), b.localPosition.y * (1 - e),
                                   b.localPosition.z};
                b.localScale = {1 - e, 1 - e, 1};
            }
        }
        if (t >= 1) break;
        co_await engine::nextFrame();
    }
}
