/*
 * Replays an opening animation at each enable, driving the panel's scale and the backdrop's alpha
 * from one eased share.
 */
#include "minigames/result_pop.h"

#include "engine/scene/world.h"
#include "shell/math_anim_function.h"

namespace minigames {

void ResultPop::onEnable() {
    paint(0);
    run(pop());
}

engine::Routine ResultPop::pop() {
    for (float t = 0; t < seconds; t += engine::time().deltaTime) {
        paint(MathAnimFunction::easedShare(t / seconds));
        co_await engine::nextFrame();
    }
    // The loop ends without painting the full share, so the exact end state is set here.
    paint(1);
}

void ResultPop::paint(float share) {
    if (auto* p = panel.tryGet()) p->localScale = {share, share, 1};
    if (auto* b = backdrop.tryGet()) b->color = {shade.r, shade.g, shade.b, shade.a * share};
}

} // namespace minigames
