/*
 * Carries a tool through press, drag, release and return. onPress records its place and grip,
 * onDrag moves it, and onRelease raises the shared check flag and starts a delayed glide that
 * arrive finishes by lowering the flag. onDisable can cut in at any stage and puts the tool
 * straight back.
 */
#include "minigames/pots/item_logic.h"

#include "engine/input/touch.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "shell/math_anim_function.h"

#include <algorithm>

void ItemLogic::fixedUpdate() { object().localRotation = 0; }

void ItemLogic::onPress(const engine::Touch& touch) {
    check = false;
    held_ = true;
    // Draws the held tool higher; onRelease and onDisable each take the 2 off again, guarded by
    // held_ so that it happens once per press.
    if (auto* sprite = find<engine::render::SpriteRenderer>()) sprite->sortingOrder += 2;
    startPos = object().position();
    mZCoord = startPos.z;
    grip_.grab(object(), touch.world);
    mOffset = grip_.offset;
}

void ItemLogic::onDrag(const engine::Touch& touch) {
    if (!held_) return;
    object().localScale = {dragScale, dragScale, 1};
    grip_.follow(object(), touch.world);
    engine::Vec3 at = object().position();
    object().setPosition({at.x, at.y, mZCoord - liftZ});
}

void ItemLogic::onRelease(const engine::Touch&) {
    if (!held_) return;
    held_ = false;
    check = true;
    if (auto* sprite = find<engine::render::SpriteRenderer>()) sprite->sortingOrder -= 2;
    if (auto* collider = find<engine::PolygonCollider>()) collider->setEnabled(false);
    object().localScale = {1, 1, 1};
    returning_ = true;
    invoke(&ItemLogic::startReturn, returnDelay);
}

void ItemLogic::startReturn() { run(MoveCourotin()); }

engine::Routine ItemLogic::MoveCourotin() {
    float t = 0;
    while (t < 1) {
        co_await engine::nextFrame();
        t += engine::time().deltaTime * returnSpeed;
        float share = std::clamp(MathAnimFunction::EasingInverseSquare(std::min(t, 1.0f)), 0.0f, 1.0f);
        // Each frame covers a share of the distance still left, not of the whole path: a share of
        // 0.25 with 4 units to go moves the tool 1 unit. The last gap is closed by arrive.
        engine::Vec3 now = object().position();
        object().setPosition(
            {now.x + (startPos.x - now.x) * share, now.y + (startPos.y - now.y) * share, mZCoord - liftZ});
    }
    arrive();
}

void ItemLogic::arrive() {
    object().setPosition(startPos);
    // Comes before the collider is enabled, so that a tool back in its place cannot pass for a
    // dropped one.
    check = false;
    returning_ = false;
    if (auto* collider = find<engine::PolygonCollider>()) collider->setEnabled(true);
}

void ItemLogic::onDisable() {
    // Hidden or left mid-glide: it is back in its place at once, so the next visit finds it there.
    if (returning_) {
        cancelInvoke(&ItemLogic::startReturn);
        arrive();
    }
    // Being hidden while held is not a drop: check stays down and no glide is scheduled.
    if (held_) {
        held_ = false;
        if (auto* sprite = find<engine::render::SpriteRenderer>()) sprite->sortingOrder -= 2;
        object().setPosition(startPos);
        object().localScale = {1, 1, 1};
    }
}
