/*
 * Moves the support card with two routines that, frame by frame, cover a share of the distance
 * left, a share set by the eased progress. The bounce repeats from onEnable until the card is
 * opened or disabled; opening cancels it so that the two do not pull the position different ways.
 * Closing puts the card in its resting place at once, without a movement.
 */
#include "services/patreon_image2.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/image.h"
#include "shell/math_anim_function.h"

#include <algorithm>

namespace {

/// The bounce: each phase lasts while the progress is below its end (times the speed) and heads for
/// its height; when it ends the progress is set to that end.
struct Phase {
    float end, y;
};
// The ends have to rise, and the last height is the resting place closedY. At speed 1 the card
// heads for -750 until 0.3 s, for -850 until 0.6, for -810 until 0.9 and for -850 until 1.
constexpr Phase bouncePhases[] = {{0.3f, -750}, {0.6f, -850}, {0.75f, -810}, {0.9f, -810}, {1.0f, -850}};

float eased(float progress) {
    return std::clamp(MathAnimFunction::EasingInverseSquare(progress), 0.0f, 1.0f);
}

} // namespace

void PatreonImage2::onEnable() { invokeRepeating(&PatreonImage2::StartBounce, firstBounce, bouncePeriod); }

void PatreonImage2::onDisable() {
    stopAllRoutines();
    cancelInvoke(&PatreonImage2::StartBounce);
}

void PatreonImage2::takeTouches(bool on) {
    if (auto* i = image.tryGet()) i->takesTouches = on;
    if (auto* g = group.tryGet()) {
        g->blocksTouches = on;
        g->interactable = on;
    }
}

void PatreonImage2::ClosePanel() {
    // A slide still running would go on pulling the card to the middle after it was put back.
    stop(opening_);
    object().localPosition = {0, closedY, 0};
    object().localScale = {closedScale, closedScale, 1};
    takeTouches(false);
    open_ = false;
}

void PatreonImage2::OpenPanel() {
    stop(bounce_);
    cancelInvoke(&PatreonImage2::StartBounce);
    stop(opening_);
    opening_ = run(Opening());
    takeTouches(true);
    open_ = true;
}

void PatreonImage2::StartBounce() {
    stop(bounce_);
    bounce_ = run(Bounce());
}

engine::Routine PatreonImage2::Bounce() {
    float progress = 0;
    std::size_t phase = 0;
    for (;;) {
        progress += engine::time().deltaTime * speed;
        if (progress >= bouncePhases[phase].end * speed) {
            if (phase + 1 == std::size(bouncePhases)) co_return;
            progress = bouncePhases[phase].end;
            ++phase;
        }
        const float e = eased(progress);
        auto& p = object().localPosition;
        // With e at 0.2, a card at -850 heading for -750 moves to -830 in this frame and has 80
        // left for the next ones.
        p.y += (bouncePhases[phase].y - p.y) * e;
        p.z += (0 - p.z) * e;
        co_await engine::nextFrame();
    }
}

engine::Routine PatreonImage2::Opening() {
    float progress = 0;
    for (;;) {
        progress += engine::time().deltaTime * speed;
        if (progress >= 1) {
            // Covering shares of a distance need not arrive exactly, so the last step sets the
            // final height and size; x is kept.
            object().localPosition = {object().localPosition.x, 0, 0};
            object().localScale = {1, 1, 1};
            co_return;
        }
        const float e = eased(progress);
        auto& p = object().localPosition;
        p.y += (0 - p.y) * e;
        p.z += (0 - p.z) * e;
        auto& s = object().localScale;
        s.x += (1 - s.x) * e;
        s.y += (1 - s.y) * e;
        s.z += (1 - s.z) * e;
        co_await engine::nextFrame();
    }
}

void PatreonController::update() {
    if (object().siblingIndex() != i) object().setSiblingIndex(i);
}
