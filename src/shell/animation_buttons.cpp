/*
 * Fades a list of buttons with one routine at a time: `PlayOn` and `PlayOff` replace the running
 * fade, and `paint` applies each step's alpha to pictures and texts.
 */
#include "shell/animation_buttons.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void AnimationButtons::PlayOn() {
    if (!objects.empty()) {
        engine::Object* parent = objects.front()->parent();
        if (parent && parent->parent()) parent->parent()->setActive(true);
    }
    stop(fade_);
    fade_ = run(fade(true));
}

void AnimationButtons::PlayOff() {
    stop(fade_);
    // Starts from fully opaque, even when it interrupts a fade in halfway.
    fade_ = run(fade(false));
}

void AnimationButtons::SetOff() { JumpMenue->setActive(false); }

engine::Routine AnimationButtons::fade(bool in) {
    for (float t = 0; t < 1; t += rate * engine::time().deltaTime) {
        paint(in ? t : 1 - t, in);
        co_await engine::nextFrame();
    }
    // The last step lands exactly on the end, so no button is left faintly see-through.
    paint(in ? 1 : 0, in);
}

void AnimationButtons::paint(float alpha, bool show) {
    alpha = engine::clamp01(alpha);
    for (auto& entry : objects) {
        if (!entry) continue;
        // Only a fade in activates buttons; a fade out leaves their active state alone.
        if (show) entry->setActive(true);
        if (auto* image = entry->find<engine::ui::Image>()) image->color = {1, 1, 1, alpha};
        if (auto* label = entry->find<engine::ui::Label>()) {
            // The whole colour is replaced, so a text's own colour is lost at the first step.
            label->color = textColor;
            label->color.a = alpha;
        }
    }
}
