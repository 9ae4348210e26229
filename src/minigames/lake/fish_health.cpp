/*
 * Turns a press on a fish, or a slide onto one while `checkPress` is set, into one lost heart. The
 * count and the flags are shared by every fish, and the last heart is reported to `LakeManager`
 * through `checkDead`.
 */
#include "minigames/lake/fish_health.h"

#include "engine/animation/animation.h"
#include "minigames/lake/lake_manager.h"
#include "shell/pool_object.h"

void FishHealth::Replay() {
    incHealth = 0;
    check = true;
    checkPress = false;
    checkTrash = false;
}

// A press does not ask `check`, so quick presses can each cost a heart; only slides wait for
// `Rearm`.
void FishHealth::onPress(const engine::Touch&) {
    checkPress = true;
    lose(true);
}

void FishHealth::onEnter(const engine::Touch&) {
    if (check && checkPress) lose(false);
}

void FishHealth::lose(bool pressed) {
    if (!Healths) return;
    int hearts = Healths->childCount();
    // The game is decided: a won lake stays won, a lost one loses nothing more.
    if (LakeManager::cleaned || LakeManager::paidOut || incHealth >= hearts) return;
    check = false;
    for (int i = 0; i <= incHealth && i < hearts; ++i) {
        engine::Object& heart = Healths->child(i);
        if (heart.childCount() > 0) heart.child(0).setActive(false);
    }
    // `incHealth` is still the index of the heart being lost: at 1 of 3, hearts 0 and 1 are
    // emptied, heart 1 plays its clip, and then the count becomes 2.
    if (auto* clips = Healths->child(incHealth).find<engine::anim::Animation>()) clips->play("HeartLost");
    incHealth += 1;
    if (auto* clips = object().find<engine::anim::Animation>()) clips->play("Startled");
    if (pressed) {
        if (auto* s = sound.tryGet())
            s->play();
        else if (auto* shared = PoolObject::audioSourceSFXCCofemashineAndLake3static.tryGet())
            shared->play();
    }
    if (incHealth == hearts) LakeManager::checkDead = true;
    invoke(&FishHealth::Rearm, rearmDelay);
}
