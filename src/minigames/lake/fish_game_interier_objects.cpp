/*
 * Keeps two integers per decoration in the store, owned and switched on, and shows the object by
 * them at `start`. A tap flips the second one, repaints the picture and runs `grow` on `inGame`,
 * which eases its scale over several frames.
 */
#include "minigames/lake/fish_game_interier_objects.h"

#include "engine/app/host.h"
#include "engine/render/sprite_renderer.h"
#include "platform/store.h"
#include "shell/math_anim_function.h"

bool FishGameInterierObjects::owned(std::string_view name) {
    return engine::host().store().getInt(ownedKey(name), 0) == 1;
}

// A missing key counts as on, so an owned decoration shows until it is first switched off.
bool FishGameInterierObjects::active(std::string_view name) {
    return engine::host().store().getInt(activeKey(name), 1) == 1;
}

void FishGameInterierObjects::start() {
    const std::string& name = object().name;
    if (isItem) {
        object().setActive(owned(name) && active(name));
        return;
    }
    object().setActive(owned(name));
    setPictureAlpha(active(name) ? 1 : offAlpha);
}

void FishGameInterierObjects::setPictureAlpha(float alpha) {
    if (object().childCount() == 0) return;
    for (auto* s : object().child(0).findAllInChildren<engine::render::SpriteRenderer>(true))
        s->color.a = alpha;
}

void FishGameInterierObjects::ReloadColor(const std::string& name) {
    bool on = active(name);
    // `on` is the state before the tap, hence the faint picture when it is true. The new value
    // must be stored before `UpdateInGame`, which reads it back to choose between growing and
    // shrinking.
    setPictureAlpha(on ? offAlpha : 1);
    engine::host().store().setInt(activeKey(name), on ? 0 : 1);
    UpdateInGame(name);
}

void FishGameInterierObjects::UpdateInGame(const std::string& name) {
    if (!inGame) return;
    run(grow(inGame, active(name)));
}

engine::Routine FishGameInterierObjects::grow(engine::Ref<engine::Object> target, bool in) {
    if (in) {
        target->localScale = {0, 0, 1};
        target->setActive(true);
    }
    for (float t = 0; t < 1; t += engine::time().deltaTime * growSpeed) {
        // Asked again after each wait, since the object may be gone by the next frame.
        if (!target) co_return;
        float e = MathAnimFunction::easedShare(t);
        float s = target->localScale.x;
        // Closes the share `e` of the gap still left: growing from 0.5 with `e` 0.5 gives 0.75.
        float next = s + ((in ? 1.0f : 0.0f) - s) * e;
        target->localScale = {next, next, 1};
        co_await engine::nextFrame();
    }
    if (!target) co_return;
    // The loop ends without a step at `t` = 1, so the exact end scale is set here.
    target->localScale = {in ? 1.0f : 0.0f, in ? 1.0f : 0.0f, 1};
    if (!in) target->setActive(false);
}
