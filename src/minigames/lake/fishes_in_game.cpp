/*
 * Reads the lake game's wait once, at `start`, and sets the two signs and the radius by it.
 * `StartPos` and `RADIUS` are set before `wander` runs, because each leg draws its target from
 * them.
 */
#include "minigames/lake/fishes_in_game.h"

#include "engine/app/host.h"
#include "minigames/cooldown.h"
#include "platform/store.h"

FishesInGame::Wait FishesInGame::lakeWait() {
    auto& store = engine::host().store();
    if (!store.has(waitKey) || store.getString(waitKey).empty()) return Wait::Never;
    return minigames::isFree(waitKey) ? Wait::Free : Wait::Waiting;
}

void FishesInGame::start() {
    Wait wait = lakeWait();
    bool two = object().childCount() >= 2;
    if (two) {
        object().child(0).setActive(wait == Wait::Waiting);
        object().child(1).setActive(wait == Wait::Free);
    }
    if (wait == Wait::Free) RADIUS = stillRadius;
    StartPos = object().localPosition;
    run(wander());
}

// With `RADIUS` 1 the result lies between 0.1 and 1 on either side, the sign drawn about evenly.
float FishesInGame::offset() {
    auto& random = engine::random();
    float r = random.range(shortest, RADIUS);
    return random.range(-1000, 999) < 0 ? -r : r;
}

engine::Routine FishesInGame::wander() {
    for (;;) {
        x = offset();
        y = offset();
        // Measured from the home and not from the present place, so the legs never add up to a
        // drift away.
        resX = StartPos.x + x;
        resY = StartPos.y + y;
        a = object().localPosition.x;
        b = object().localPosition.y;
        for (i = 0; i < 1;) {
            i += engine::time().deltaTime;
            // A leg takes about one second whatever its length, and the clamp puts its last step
            // exactly on the target.
            float share = std::min(i, 1.0f);
            object().localPosition = {a + (resX - a) * share, b + (resY - b) * share, StartPos.z};
            co_await engine::nextFrame();
        }
    }
}
