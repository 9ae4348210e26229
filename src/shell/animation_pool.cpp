/*
 * Fades the alpha of one overlay image over about a second. Both play methods go through begin,
 * which sets the starting alpha and restarts the clock. After that update moves the alpha each
 * frame and, once the clock reaches 1, keeps rewriting the end value.
 */
#include "shell/animation_pool.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "shell/math_anim_function.h"

void AnimationPool::PlayConvasInAnimation(engine::Object& overlay) { begin(overlay, 1, 0); }

void AnimationPool::PlayConvasOutAnimation(engine::Object& overlay) { begin(overlay, 0, 1); }

void AnimationPool::begin(engine::Object& overlay, float from, float to) {
    // A new call takes over from a running fade, and the earlier overlay keeps the alpha it had
    // reached.
    convasAnimation = overlay;
    overlay.get<engine::ui::Image>().color.a = from;
    target_ = to;
    t_ = 0;
}

void AnimationPool::update() {
    if (!convasAnimation) return;
    auto* image = convasAnimation->find<engine::ui::Image>();
    if (!image) return;
    if (t_ < 1) {
        // From the current colour: each frame covers the eased share of what is left.
        engine::Color goal = image->color;
        goal.a = target_;
        image->color = engine::lerp(image->color, goal, MathAnimFunction::easedShare(t_));
        t_ += engine::time().deltaTime;
    } else {
        image->color.a = target_;
    }
}
