#include "minigames/lake/lake_manager.h"

#include "engine/ui/button.h"
#include "minigames/lake/fish_health.h"
#include "shell/closer_all_colider.h"

void LakeManager::Count() {
    // A lost attempt stays lost, whatever is let go after its last heart.
    if (lost || checkDead) return;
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
    lost = false;
}

void LakeManager::awake() {
    // A scene load is a new attempt, however the last one was left.
    Replay();
    paidOut = false;
    FishHealth::Replay();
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
        checkDead = false;
        // A clean lake is won; no heart lost after it counts.
        if (cleaned) return;
        lost = true;
        setExitShown(false);
        panels = panelDaed;
        CloserAllColider::DisPosCollider();
        invoke(&LakeManager::Couratinestart, panelDelay);
    }
}

void LakeManager::setExitShown(bool on) {
    if (!OutButt) return;
    if (auto* b = OutButt->findInChildren<engine::ui::Button>(true)) b->interactable = on;
}

void LakeManager::Couratinestart() {
    count = 0;
    check1 = true;
    setExitShown(false);
    // The panel opens with the mini-games' shared pop as it is shown.
    if (panels) panels->setActive(true);
    if (Image) Image->setActive(true);
}
