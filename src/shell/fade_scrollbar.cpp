/*
 * Starts with the bar shown and a fade waiting. Each move larger than the sensitivity stops that
 * fade, restores full alpha and starts the wait anew, so one routine at a time drives the alpha.
 */
#include "shell/fade_scrollbar.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cmath>

void FadeScrollbar::start() {
    auto* group = scrollbar->object().find<engine::ui::AlphaGroup>();
    if (!group) group = &scrollbar->object().add<engine::ui::AlphaGroup>();
    scrollbarCanvasGroup = group;
    scrollbarCanvasGroup->alpha = 1;
    scrollbar->onChanged.add(*this, [this](float value) { OnScroll(value); });
    StartFadeOut();
}

void FadeScrollbar::OnScroll(float value) {
    if (std::abs(value - lastScrollbarValue) <= sensitivity) return;
    // Updated only on a counted move, so slow scrolling adds up: with 0.01, steps of 0.006 and
    // 0.006 count at the second, 0.012 from the last mark.
    lastScrollbarValue = value;
    ResetFadeOut();
}

void FadeScrollbar::ResetFadeOut() {
    // A fade left running would go on lowering the alpha that the next line restores.
    stop(fadeRoutine);
    if (scrollbarCanvasGroup) scrollbarCanvasGroup->alpha = 1;
    StartFadeOut();
}

void FadeScrollbar::StartFadeOut() { fadeRoutine = run(fade()); }

engine::Routine FadeScrollbar::fade() {
    co_await engine::seconds(visibleDuration);
    // With 0.5 s, an elapsed 0.25 gives alpha 0.5. The loop can end before reaching 0, so the last
    // line sets it.
    for (float elapsed = 0; elapsed < fadeDuration; elapsed += engine::time().deltaTime) {
        scrollbarCanvasGroup->alpha = engine::clamp01(1 - elapsed / fadeDuration);
        co_await engine::nextFrame();
    }
    scrollbarCanvasGroup->alpha = 0;
}
