#include "minigames/lake/lake_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "shell/closer_all_colider.h"
#include "shell/math_anim_function.h"

#include <algorithm>

void LakeManager::Count() {
    count += 1;
    if (allTrashs && count >= allTrashs->childCount()) {
        check = true;
        cleaned = true;
    }
}

void LakeManager::Replay() {
    count = 0;
    check = false;
    check1 = false;
    checkDead = false;
    cleaned = false;
}

void LakeManager::awake() {
    // A scene load is a new attempt, however the last one was left.
    Replay();
    panels = panel;
    OutButts = OutButt;
    allTrashs = allTrash;
}

void LakeManager::update() {
    if (check) {
        panels = panel;
        check = false;
        invoke(&LakeManager::Couratinestart, panelDelay);
    }
    if (checkDead) {
        setExitShown(false);
        panels = panelDaed;
        checkDead = false;
        CloserAllColider::DisPosCollider();
        invoke(&LakeManager::Couratinestart, panelDelay);
    }
}

void LakeManager::setExitShown(bool on) {
    if (!OutButt) return;
    if (auto* b = OutButt->find<engine::ui::Button>()) b->interactable = on;
}

void LakeManager::Couratinestart() {
    count = 0;
    check1 = true;
    setExitShown(false);
    if (!panels) return;
    panels->setActive(true);
    if (Image) Image->setActive(true);
    run(pop(panels));
}

engine::Routine LakeManager::pop(engine::Ref<engine::Object> shown) {
    engine::ui::Image* shade = Image ? Image->find<engine::ui::Image>() : nullptr;
    for (float t = 0;; t += engine::time().deltaTime * 3) {
        float e = MathAnimFunction::easedShare(t);
        if (t >= 1) e = 1;
        if (shown) shown->localScale = {e, e, 1};
        if (shade) shade->color = {backdrop.r, backdrop.g, backdrop.b, backdrop.a * std::min(t, 1.0f)};
        if (t >= 1) break;
        co_await engine::nextFrame();
    }
}
