/*
 * Carries a piece with the finger, and on release either leaves it or flies it back to `startPos`.
 * The press must come first: it records the place, the depth and the grip that the drag and the
 * release use. Trigger events keep `triger` up to date, and `overBank` asks the physics directly
 * when that flag is not set. Press and release also raise and drop `FishHealth::checkPress`, which
 * decides whether a slide onto a fish counts.
 */
#include "minigames/lake/move_trash.h"

#include "engine/input/touch.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/lake/fish_health.h"
#include "minigames/lake/trash_names.h"
#include "shell/math_anim_function.h"

void MoveTrash::awake() { restScale_ = object().localScale; }

void MoveTrash::ActivationFish() {
    if (auto* shoal = fish.tryGet()) {
        for (int i = 3; i < shoal->childCount(); ++i) {
            auto& one = shoal->child(i);
            for (int k = 0; k < 2 && k < one.childCount(); ++k)
                for (auto& c : one.child(k).components())
                    if (auto* area = dynamic_cast<engine::Collider*>(c.get())) area->setEnabled(true);
        }
    }
    checkMouse = false;
}

void MoveTrash::setOrder(int order) {
    for (auto* s : object().findAllInChildren<engine::render::SpriteRenderer>(true)) s->sortingOrder = order;
}

void MoveTrash::onPress(const engine::Touch& touch) {
    checkMouse = true;
    // Holding a piece is holding the lake: a fish that the finger slides onto costs a heart.
    FishHealth::checkPress = true;
    // A flight still running, or the delayed second one, would pull the piece out of the finger.
    // Caught in mid-flight, the piece takes that point as its new `startPos`.
    stop(flight_);
    cancelInvoke(&MoveTrash::FlyBack);
    startPos = object().position();
    mZCoord = startPos.z;
    grip_.grab(object(), touch.world);
    setOrder(liftedOrder);
}

void MoveTrash::onDrag(const engine::Touch& touch) {
    // Worked out from the resting scale, so repeated drag events keep it at 0.75 and do not shrink
    // it further.
    object().localScale = {restScale_.x * liftedScale, restScale_.y * liftedScale, restScale_.z};
    grip_.follow(object(), touch.world);
    engine::Vec3 at = object().position();
    // `follow` leaves the depth alone, so the carried depth is set after it; the release puts
    // `mZCoord` back.
    object().setPosition({at.x, at.y, liftedDepth});
}

void MoveTrash::onRelease(const engine::Touch&) {
    FishHealth::checkPress = false;
    setOrder(0);
    object().localScale = restScale_;
    engine::Vec3 at = object().position();
    object().setPosition({at.x, at.y, mZCoord});
    if (!triger && !overBank()) return;
    FlyBack();
    // A flight lasts about half a second, so the first has normally landed by now and the repeat
    // moves nothing.
    invoke(&MoveTrash::FlyBack, secondFlightDelay);
}

// Entering an area that is no bank clears the flag even while the piece is still over one;
// `overBank` covers that case on release.
void MoveTrash::onTriggerEnter(engine::Collider& other) { triger = lake::isBank(other.object().name); }

void MoveTrash::onTriggerExit(engine::Collider& other) {
    // Dragged off a bank onto the water again: let go there, it stays.
    if (lake::isBank(other.object().name)) triger = false;
}

bool MoveTrash::overBank() const {
    // Let go in the very step it arrived, before the physics saw it there.
    engine::Vec3 at = object().position();
    for (auto* c : engine::physics::collidersAt({at.x, at.y}))
        if (lake::isBank(c->object().name)) return true;
    return false;
}

void MoveTrash::FlyBack() {
    stop(flight_);
    flight_ = run(flight());
}

engine::Routine MoveTrash::flight() {
    // Each step covers the share `e` of the distance still left: 4 away with `e` 0.25 moves it by
    // 1.
    for (float t = 0; t < 1; t += engine::time().deltaTime * 2) {
        engine::Vec3 at = object().position();
        float e = MathAnimFunction::easedShare(t);
        object().setPosition({at.x + (startPos.x - at.x) * e, at.y + (startPos.y - at.y) * e, startPos.z});
        co_await engine::nextFrame();
    }
    // Lands it exactly, since the last step of the loop may stop just short.
    object().setPosition(startPos);
}
