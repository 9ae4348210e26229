/*
 * Moves the fish in straight legs inside one endless routine. `ChangeVector`, run by a timer, only
 * raises `reversFish`; the routine sees it at its next step, ends the leg and starts the opposite
 * one from where the fish is. The `Permonent` fields keep the two ends of the path, while the
 * plain ones describe the current leg and are rewritten at each turn.
 */
#include "minigames/lake/fish_logic.h"

#include <cmath>

void FishLogic::start() {
    auto& random = engine::random();
    // Kept positive, so that `face` can set either direction outright instead of flipping whatever
    // sign is there.
    baseScaleX_ = std::abs(object().localScale.x);
    speed = random.range(slowest, fastest);
    timeRevers = random.range(1.0f, 3.0f);
    invoke(&FishLogic::ChangeVector, timeRevers);
    engine::Vec3 s = object().localPosition;
    // Without an end point both ends coincide, and the fish turns about on the spot.
    engine::Vec3 e = endPoint ? endPoint->localPosition : s;
    startPositionXPermonent = startPositionX = s.x;
    startPositionYPermonent = startPositionY = s.y;
    endPositionXPermonent = endPositionX = e.x;
    endPositionYPermonent = endPositionY = e.y;
    face(rotation1, rotation2);
    run(swim());
}

// The remainder brings any angle into -180 to 180: 180 counts as turned, while 350 becomes -10 and
// does not. Mirroring also reverses the sense of a tilt, so the z angle changes sign with it.
void FishLogic::face(float yAngle, float zAngle) {
    // Our world is flat: a half turn about y is the fish seen from its other side.
    bool turned = std::abs(std::remainder(yAngle, 360.0f)) > 90;
    object().localScale.x = turned ? -baseScaleX_ : baseScaleX_;
    object().localRotation = turned ? -zAngle : zAngle;
}

void FishLogic::ChangeVector() {
    auto& random = engine::random();
    int k = random.range(0, 10);
    float from = k < 2 ? 1.0f : k < 7 ? 2.0f : 3.0f;
    // A `k` of 0 or 1 draws the wait from 1 second up, 2 to 6 from 2 seconds, and the rest from 3,
    // all up to 4.5.
    timeRevers = random.range(from, 4.5f);
    speed = random.range(slowest, fastest);
    reversFish = true;
}

engine::Routine FishLogic::swim() {
    bool outward = true;
    for (;;) {
        float ox = startPositionX, oy = startPositionY;
        float tx = endPositionX, ty = endPositionY;
        float i = 0;
        while (i < 1 && !reversFish) {
            i += engine::time().deltaTime * speed;
            float share = std::min(i, 1.0f);
            object().localPosition = {ox + (tx - ox) * share, oy + (ty - oy) * share, 0};
            co_await engine::nextFrame();
        }
        // Cleared before the next leg, which would otherwise end before its first step.
        reversFish = false;
        // The path's far end: the target of an outward leg, the origin of an inward one.
        float fx = outward ? tx : ox, fy = outward ? ty : oy;
        engine::Vec3 at = object().localPosition;
        // On a path 10 long, a fish just back at its start is 10 away and gets a new timer; one
        // that has reached the far end is 0 away and gets none.
        if (std::hypot(at.x - fx, at.y - fy) > turnRoom) invoke(&FishLogic::ChangeVector, timeRevers);
        // At 0.25 a leg takes 4 seconds whatever its length, so a leg cut short by an early turn
        // is also swum more slowly across the water.
        speed = calmSpeed;
        outward = !outward;
        if (outward)
            face(rotation1, rotation2);
        else
            face(rotation3, rotation4);
        startPositionX = at.x;
        startPositionY = at.y;
        endPositionX = outward ? endPositionXPermonent : startPositionXPermonent;
        endPositionY = outward ? endPositionYPermonent : startPositionYPermonent;
    }
}
