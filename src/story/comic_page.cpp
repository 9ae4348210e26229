/*
 * Sizes and hinges a comic page within its parent and animates its width as it opens. Showing the
 * page starts a coroutine that raises open_ from 0 to 1, and fit turns that value and the parent's
 * size into the layout. ComicBookSound separately copies the shared page sound into its own
 * source.
 */
#include "story/comic_page.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "shell/math_anim_function.h"
#include "shell/pool_object.h"

#include <algorithm>

void ComicBookSound::awake() {
    auto* own = find<engine::audio::AudioSource>();
    auto* shared = PoolObject::audioSourceSFXPageFlip.tryGet();
    if (!own || !shared) return;
    own->setSound(shared->sound());
    own->setVolume(shared->volume());
}

float ComicPage::openness(float t) {
    return std::clamp(MathAnimFunction::EasingInverseSquare(std::clamp(t / turnTime, 0.0f, 1.0f)), 0.0f,
                      1.0f);
}

void ComicPage::onEnable() {
    fit();
    if (!swing) return;
    if (sound) sound->play();
    open_ = 0;
    run(swingOpen());
}

engine::Routine ComicPage::swingOpen() {
    for (float t = 0; t < turnTime; t += engine::time().deltaTime) {
        open_ = openness(t);
        fit();
        co_await engine::nextFrame();
    }
    // The loop ends without drawing the full turn time, so the flat state is set here.
    open_ = 1;
    fit();
}

// Refitted each frame, so the sheet follows a change in its parent's size.
void ComicPage::lateUpdate() { fit(); }

void ComicPage::fit() {
    auto& rect = engine::ui::Rect::of(object());
    const auto room = object().parent() ? engine::ui::boxOf(*object().parent()).size : shape;
    // The tighter side decides: a room of 1672 by 872 allows 1 across and 0.8 down, giving a sheet
    // of 1280 by 800. Room smaller than the margins gives 0, not a negative size.
    const float scale =
        std::max(0.0f, std::min((room.x - 2 * margin) / shape.x, (room.y - 2 * margin) / shape.y));
    const engine::Vec2 size = shape * scale;
    // Hinged on its left edge, like a page of a book lying open.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.pivot = {0, 0.5f};
    rect.sizeDelta = size;
    // Half the width to the left puts the hinge where the fully open sheet is centred.
    rect.anchoredPosition = {-size.x * 0.5f, 0};
    // Edge-on it would vanish: it starts as a sliver, a little lifted.
    object().localScale = {0.04f + 0.96f * open_, 1, 1};
}
