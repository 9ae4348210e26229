/*
 * Runs one level from its opening to its panel. start loads the plan and the first picture, the
 * trigger callbacks record which tool touches the pot, and update compares that tool's name with
 * the next plan entry once ItemLogic flags a drop. A right tool goes to rightStep, which advances
 * count or calls won; a wrong one leaves count alone, so the same step is still expected. Both won
 * and the prize level arrange the panel's children first and leave showing it to Couratinestart,
 * after panelDelay.
 */
#include "minigames/pots/gorshock.h"

#include "engine/animation/animation.h"
#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "minigames/pots/item_logic.h"
#include "minigames/pots/part_manager.h"
#include "minigames/pots/tablo.h"
#include "platform/store.h"
#include "shell/closer_all_colider.h"
#include "shell/pool_object.h"
#include "shell/volume_value.h"

#include <algorithm>

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

void showChild(const engine::Ref<engine::Object>& parent, int index, bool on) {
    auto* p = parent.tryGet();
    if (p && index >= 0 && index < p->childCount()) p->child(index).setActive(on);
}

} // namespace

void Gorshock::start() {
    succeedPanels = Image;
    OutButs = OutBut;
    count = 0;
    plan.fill({});
    level_ = pots::validLevel(engine::host().store().getInt("GorshocCount", 0));
    if (testMod) level_ = pots::prizeLevel;
    auto steps = pots::planOf(level_);
    for (std::size_t k = 0; k < steps.size(); ++k) plan[k] = std::string(steps[k]);
    // Has to come before the showOnly calls below, because it also hides the spritsInGorshock
    // pictures that they turn on.
    hideAllPictures();
    if (auto* line = succeedLine.tryGet())
        for (int i = 0; i < line->childCount(); ++i) line->child(i).setActive(i == level_);
    // A level opens on the pot as the previous one left it: level 1 shows picture 0, level 2 shows
    // picture 1, and level 0 shows none.
    if (level_ == 1) showOnly(spritsInGorshock, 0);
    if (level_ == 2) showOnly(spritsInGorshock, 1);
    if (level_ == pots::prizeLevel) startPrizeLevel();
}

void Gorshock::startPrizeLevel() {
    show(questButton, false);
    show(OutBut, false);
    showOnly(spritsInGorshock, 2);
    CloserAllColider::DisPosCollider();
    auto* panel = succeedPanel.tryGet();
    if (!panel) return;
    engine::Object& body = panel->child(0);
    body.setActive(true);
    if (pots::prizeLeft(engine::host().store().getInt("GorshocCountitem", 1))) {
        body.child(3).setActive(true);
        showChild(succeedPanel, 4, true);
    } else {
        body.child(5).setActive(true);
        // Clears children 1 to 5 so that child 6 stands in their place; child 0, the body, stays
        // on.
        for (int i = 1; i <= 5; ++i) showChild(succeedPanel, i, false);
        showChild(succeedPanel, 6, true);
    }
    invoke(&Gorshock::Couratinestart, panelDelay);
}

void Gorshock::onTriggerStay(engine::Collider& other) {
    if (!other.object().find<ItemLogic>()) return;
    collision = engine::Ref<engine::Collider>(other);
    check = true;
}

void Gorshock::onTriggerExit(engine::Collider& other) {
    if (!other.object().find<ItemLogic>()) return;
    localcheck = false;
    // ItemLogic switches the tool's collider off in the same call that flags the drop, so contact
    // may end at that moment. The delay keeps check set long enough for update to judge the drop.
    invoke(&Gorshock::leftPot, leaveDelay);
}

void Gorshock::leftPot() { check = false; }

void Gorshock::update() {
    if (!ItemLogic::check || !check) return;
    // Cleared before judging so that one drop counts once. The tool cannot set it again on its way
    // home, since its collider comes back on only after ItemLogic::check has been cleared.
    check = false;
    auto* tool = collision.tryGet();
    if (level_ >= pots::toolLevels || count >= static_cast<int>(pots::planOf(level_).size())) return;
    if (!tool || tool->object().name != plan[static_cast<std::size_t>(count)]) {
        wrongStep();
        return;
    }
    rightStep();
}

void Gorshock::wrongStep() {
    playClip("Wrong");
    if (auto* s = PoolObject::audioSourceSFXstatic1.tryGet()) s->play();
}

void Gorshock::rightStep() {
    if (auto* s = PoolObject::audioSourceSFXCGorshock1static.tryGet()) s->play();
    PartManager::burst();
    hideAllPictures();
    switch (level_) {
    case 0:
        showOnly(spritsInGorshock1, count);
        break;
    case 1:
        showOnly(spritsInGorshock2, count);
        break;
    case 2:
        showOnly(spritsInGorshock3, count);
        break;
    default:
        return;
    }
    playClip("Grow");
    if (auto* board = tablo.tryGet()) board->mark(count + 1);
    // With a three-step plan, count moves from 0 to 1 to 2 here; the third right tool falls
    // through to won, which raises it to 3, and update then ignores further drops.
    if (count + 1 < static_cast<int>(pots::planOf(level_).size())) {
        ++count;
        return;
    }
    won();
}

void Gorshock::won() {
    // The exit stays until the level is won in every level, so that the player can always leave
    // mid-level and find a fresh game on coming back.
    show(questButton, false);
    show(OutBut, false);
    if (auto* s = bloom.tryGet()) {
        s->setVolume(VolumeValue::VolumeSFX);
        s->play();
    }
    if (auto* panel = succeedPanel.tryGet()) {
        engine::Object& body = panel->child(0);
        body.setActive(true);
        body.child(4).setActive(true);
        showChild(succeedPanel, level_ + 1, true);
    }
    CloserAllColider::DisPosCollider();
    invoke(&Gorshock::Couratinestart, panelDelay);
    ++count;
}

void Gorshock::Couratinestart() {
    show(succeedPanel, true);
    show(Image, true);
}

void Gorshock::showOnly(const std::vector<ObjectRef>& list, int index) {
    for (std::size_t i = 0; i < list.size(); ++i) show(list[i], static_cast<int>(i) == index);
}

void Gorshock::hideAllPictures() {
    for (auto* list : {&spritsInGorshock1, &spritsInGorshock2, &spritsInGorshock3, &spritsInGorshock})
        for (auto& p : *list) show(p, false);
}

void Gorshock::playClip(const char* name) {
    if (auto* clips = find<engine::anim::Animation>()) clips->play(name);
}
