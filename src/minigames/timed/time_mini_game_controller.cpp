/*
 * Runs a sign that is either waiting or free, as the cooldown functions decide from nameGame.
 * While waiting, SetTExt repeats until no time is left; becomeFree then swaps the countdown for
 * the play mark and starts the bounce. A touch first stops the running routines and pending calls,
 * then rebuilds the state for the case it finds, and on a free sign schedules WeitMethod to open
 * the scene. Movement runs in bounce_ and both fades share fade_, so stopAnimations can halt
 * everything before a new fade begins.
 */
#include "minigames/timed/time_mini_game_controller.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "minigames/cooldown.h"
#include "platform/store.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/math_anim_function.h"
#include "shell/pool_object.h"
#include "shell/spin_load_animation.h"
#include "shell/stat.h"
#include "story/talk_manager.h"

#include <algorithm>

namespace {

engine::Color mix(engine::Color a, engine::Color b, float share) {
    return {a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share,
            a.a + (b.a - a.a) * share};
}

// Accepts a null parent and returns null for a missing child, so lookups can be nested without
// checks between them.
engine::Object* childOf(engine::Object* parent, int index) {
    return parent && parent->childCount() > index ? &parent->child(index) : nullptr;
}

} // namespace

// ---- parts ---------------------------------------------------------------------------------------

engine::render::SpriteRenderer* TimeMiniGameController::board() const {
    return reminderTable ? reminderTable->find<engine::render::SpriteRenderer>() : nullptr;
}

engine::render::TextMesh* TimeMiniGameController::text() const {
    auto* o = childOf(reminderTable.tryGet(), 0);
    return o ? o->find<engine::render::TextMesh>() : nullptr;
}

engine::render::SpriteRenderer* TimeMiniGameController::skipButton() const {
    auto* o = childOf(childOf(reminderTable.tryGet(), 0), 0);
    return o ? o->find<engine::render::SpriteRenderer>() : nullptr;
}

engine::render::SpriteRenderer* TimeMiniGameController::playMark() const {
    auto* o = childOf(reminderTable.tryGet(), 1);
    return o ? o->find<engine::render::SpriteRenderer>() : nullptr;
}

bool TimeMiniGameController::showsPlay() const {
    auto* o = childOf(reminderTable.tryGet(), 1);
    return o && o->activeSelf();
}

// ---- life ----------------------------------------------------------------------------------------

void TimeMiniGameController::awake() {
    auto moment = minigames::storedMoment(nameGame);
    ch = moment ? *moment : 0;
}

void TimeMiniGameController::start() {
    // Position and colours are taken before any animation touches them; stopAnimations and paint
    // rely on these as the resting state.
    if (reminderTable) startPos = reminderTable->localPosition;
    if (auto* b = board()) startColorSprite = b->color;
    // Sprites fade towards transparent black, while the text keeps its own hue and loses only its
    // alpha.
    postColorSprite = {0, 0, 0, 0};
    if (auto* t = text()) {
        startColorTextMesh = t->color;
        postColorTextMesh = {t->color.r, t->color.g, t->color.b, 0};
    }
    if (auto* skip = childOf(childOf(reminderTable.tryGet(), 0), 0)) skip->setActive(true);
    if (!minigames::isFree(nameGame)) {
        if (reminderTable) reminderTable->setActive(true);
        // The first refresh comes almost at once, so the countdown does not wait a whole interval
        // to appear.
        invokeRepeating(&TimeMiniGameController::SetTExt, 0.01f, refreshBefore);
        return;
    }
    becomeFree();
}

void TimeMiniGameController::becomeFree() {
    if (auto* t = text()) {
        t->text.clear();
        t->object().setActive(false);
    }
    if (auto* mark = childOf(reminderTable.tryGet(), 1)) mark->setActive(true);
    // Several paths lead here, and a touch may find the sign already free; the flag keeps a second
    // bounce from running beside the first and fighting over the position.
    if (!bouncing_) {
        bouncing_ = true;
        bounce_ = run(MoveCourotin());
    }
}

// ---- the touch -----------------------------------------------------------------------------------

void TimeMiniGameController::MouseUp() {
    // A visitor's remark gives way to the game's sign.
    if (auto* talks = TalkManager::talkManager.tryGet()) talks->TimeToClose();
    stopAnimations();
    // Drops what an earlier touch scheduled. An old OffTable would otherwise fade the board before
    // its new four seconds are up, and an old SetTExt repeat would run beside the new one.
    cancelInvokes();
    fade_ = run(DisDisopear());

    if (auto* skip = childOf(childOf(reminderTable.tryGet(), 0), 0)) {
        // Only the pots game can have its skip used up; for other names the button is shown at
        // each touch.
        bool spent =
            nameGame == "GorshockGame" && engine::host().store().getInt("GorshockGameScipWitjAdd", 0) == 1;
        skip->setActive(!spent);
    }
    if (!minigames::isFree(nameGame)) {
        invokeRepeating(&TimeMiniGameController::SetTExt, 0.01f, refreshAfter);
        if (reminderTable) reminderTable->setActive(true);
    } else {
        // A free board that was touched keeps its play mark and bounce until the scene goes.
        becomeFree();
        // The way back is recorded before the delayed opening, so it is in place when the scene
        // changes.
        ManagerLoaderInventarAndStoreSceneOrSceneAlbom::index = indexSc;
        invoke(&TimeMiniGameController::WeitMethod, openDelay);
    }
    invoke(&TimeMiniGameController::OffTable, lightSeconds);
}

void TimeMiniGameController::WeitMethod() {
    if (auto* curtain = PoolObject::spinLoadAnimation.tryGet())
        curtain->StartAnimation(nameScene);
    else
        engine::scenes().load(nameScene);
    if (auto* hud = Stat::panels.tryGet()) hud->setActive(false);
}

void TimeMiniGameController::OffTable() {
    // Asked again because the wait may have ended since the touch; a sign that became free in
    // those seconds stays lit.
    if (minigames::isFree(nameGame)) return;
    stopAnimations();
    fade_ = run(Disopear());
}

// ---- the countdown -------------------------------------------------------------------------------

void TimeMiniGameController::SetTExt() {
    platform::Ticks left = minigames::waitLeft(nameGame);
    auto* t = text();
    if (left <= 0) {
        // Ends the repeat first, so that the change to the free state is made once and not at each
        // refresh.
        cancelInvoke(&TimeMiniGameController::SetTExt);
        // A board that had faded out comes back to show that the game is ready.
        if (auto* b = board(); b && b->color.a <= 0) {
            stopAnimations();
            fade_ = run(DisDisopear());
        }
        becomeFree();
        return;
    }
    if (auto* mark = childOf(reminderTable.tryGet(), 1)) mark->setActive(false);
    if (t) {
        t->object().setActive(true);
        t->text = countdown.next(left, minigames::CountdownUnits::translated(localizedText));
    }
}

// ---- movement and fades --------------------------------------------------------------------------

void TimeMiniGameController::stopAnimations() {
    stop(bounce_);
    stop(fade_);
    bouncing_ = false;
    // A bounce stopped midway leaves the board raised, so it is put back; otherwise it would rest
    // off its place.
    if (reminderTable) reminderTable->localPosition = startPos;
}

// One share drives all parts together: at 0.5, a sprite whose start alpha is 1 is drawn with alpha
// 0.5.
void TimeMiniGameController::paint(float share) {
    engine::Color sprite = mix(postColorSprite, startColorSprite, share);
    if (auto* b = board()) b->color = sprite;
    if (auto* s = skipButton()) s->color = sprite;
    if (auto* p = playMark()) p->color = sprite;
    if (auto* t = text()) t->color = mix(postColorTextMesh, startColorTextMesh, share);
}

// Endless, until stopAnimations stops it. Leg 0 rises and leg 1 sinks, about a second each; at an
// eased share of 0.25 the board stands 0.05 above startPos on the way up and 0.15 on the way down.
engine::Routine TimeMiniGameController::MoveCourotin() {
    for (;;) {
        for (int leg = 0; leg < 2; ++leg) {
            for (float t = 0; t < 1; t += engine::time().deltaTime) {
                float e = MathAnimFunction::easedShare(t);
                float rise = leg == 0 ? e : 1 - e;
                if (reminderTable)
                    reminderTable->localPosition = {startPos.x, startPos.y + bounceHeight * rise, startPos.z};
                co_await engine::nextFrame();
            }
            // The last step of the loop falls short of the full second, so the leg's exact end is
            // set before the next leg starts.
            if (reminderTable)
                reminderTable->localPosition = {startPos.x, startPos.y + (leg == 0 ? bounceHeight : 0),
                                                startPos.z};
        }
    }
}

engine::Routine TimeMiniGameController::DisDisopear() {
    for (float t = 0; t < 1; t += engine::time().deltaTime) {
        paint(MathAnimFunction::easedShare(t));
        co_await engine::nextFrame();
    }
}

engine::Routine TimeMiniGameController::Disopear() {
    for (float t = 0; t < 1; t += engine::time().deltaTime) {
        // The curve of DisDisopear turned round: an eased share of 0.25 paints 0.75.
        paint(1 - MathAnimFunction::easedShare(t));
        co_await engine::nextFrame();
    }
}
