/*
 * Turns pieces dropped on the jar and taps on berry buttons into the state of the blend. The
 * trigger callbacks only note which piece is over the jar; update does the pouring, asking
 * blender::pour for the next base and handing it to ChangeAgrigation. That method rebuilds the
 * pictures, the berry buttons and the recipe card's list from the new base, while dropBerry adds
 * single berries on top. The jar and the card keep separate records of the blend, so whatever
 * changes one has to tell the other.
 */
#include "minigames/blender/blender_logic.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "minigames/blender/recipe_blender.h"
#include "minigames/pots/item_logic.h"

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

void light(engine::Object& button, bool on) {
    // Look and collider change together because IngredientsBlenderLogic::onTap goes by the
    // collider: a dim button also refuses taps.
    if (auto* s = button.find<engine::render::SpriteRenderer>()) s->color = {1, 1, 1, on ? 1.0f : 0.4f};
    if (auto* c = button.find<engine::Collider>()) c->setEnabled(on);
}

void playSound(engine::Object& o, const char* child) {
    if (auto* c = o.findChild(child))
        if (auto* s = c->find<engine::audio::AudioSource>()) s->play();
}

} // namespace

void BlenderLogic::start() {
    _berriesStartPos.clear();
    // A missing berry still gets an entry, so that both lists keep the same positions for
    // placeBerries.
    for (auto& b : _berries) _berriesStartPos.push_back(b ? b->localPosition : engine::Vec3{0, 0, 0});
    placed_ = false;
}

void BlenderLogic::onTriggerStay(engine::Collider& other) {
    if (!other.object().find<ItemLogic>()) return;
    collision = engine::Ref<engine::Collider>(other);
    check = true;
}

void BlenderLogic::onTriggerExit(engine::Collider& other) {
    if (!other.object().find<ItemLogic>()) return;
    // The delay lets a piece released just as it slips off still pour. If another piece is over
    // the jar, onTriggerStay sets the flag again.
    invoke(&BlenderLogic::UnCheck, leaveDelay);
}

void BlenderLogic::update() {
    placeBerries();
    if (!ItemLogic::check || !check) return;
    auto* piece = collision.tryGet();
    collision = {};
    if (!piece) return;
    // One drop, one pour: the piece flies home with the flag still set.
    check = false;
    auto next = blender::pour(base_, piece->object().name);
    if (!next) {
        playClip("Refuse");
        playSound(object(), "Refuse Sound");
        return;
    }
    ChangeAgrigation(*next);
    playClip("Pour");
    playSound(object(), "Pour Sound");
}

void BlenderLogic::placeBerries() {
    // Tall bases float the berries a little higher.
    bool low =
        base_ == blender::Base::Milk || base_ == blender::Base::Yogurt || base_ == blender::Base::MilkMatcha;
    // Called every frame, but berries move only on the first call or when the height changes, as
    // when ice turns Milk into MilkIce.
    if (placed_ && lifted_ == !low) return;
    placed_ = true;
    lifted_ = !low;
    for (std::size_t i = 0; i < _berries.size() && i < _berriesStartPos.size(); ++i)
        if (auto* b = _berries[i].tryGet()) {
            // Measured from the saved start, so lifts never add up: a berry at y 0.2 goes to 0.8
            // and back to 0.2.
            engine::Vec3 p = _berriesStartPos[i];
            b->localPosition = {p.x, p.y + (lifted_ ? berryLift : 0), p.z};
        }
}

void BlenderLogic::ChangeAgrigation(blender::Base state) {
    base_ = state;
    auto* card = recipeBlender.tryGet();
    // The blend starts again from the new base; berries already in go back out.
    SetColorBerriesOff();
    if (card) {
        // The card is cleared before the whole base is reported again. Otherwise ice on Milk would
        // leave "milk,milk,ice," there, which matches no drink.
        card->ResetGame();
        for (int n : blender::liquidsOf(state)) card->UpdateAgrigation(blender::nameOf(n));
    }
    showLiquids(state);
    if (blender::keyOf(state) == RecipeBlender::namebool && blender::takesBerries(RecipeBlender::index))
        SetColorBerriesOn();
}

void BlenderLogic::showLiquids(blender::Base state) {
    for (auto* o : {&_milk, &_milkice, &_yogurt, &_yogurtice, &_ice, &_matcha}) show(*o, false);
    using blender::Base;
    switch (state) {
    case Base::Empty:
        break;
    case Base::Milk:
        show(_milk, true);
        break;
    case Base::Yogurt:
        show(_yogurt, true);
        break;
    case Base::Ice:
        show(_ice, true);
        break;
    case Base::MilkIce:
        show(_milkice, true);
        show(_ice, true);
        break;
    case Base::MilkYogurt:
        show(_yogurtice, true);
        break;
    case Base::YogurtIce:
        show(_yogurtice, true);
        show(_ice, true);
        break;
    case Base::MilkMatcha:
        show(_milk, true);
        show(_matcha, true);
        break;
    case Base::MilkMatchaIce:
        show(_milkice, true);
        show(_matcha, true);
        show(_ice, true);
        break;
    }
}

void BlenderLogic::SetColorBerriesOn() {
    for (auto& b : _berriesButton)
        if (auto* o = b.tryGet()) light(*o, true);
}

// Besides dimming the buttons, this hides the berries in the jar, so calling it discards the
// berries shown so far.
void BlenderLogic::SetColorBerriesOff() {
    for (std::size_t i = 0; i < _berriesButton.size(); ++i) {
        if (auto* o = _berriesButton[i].tryGet()) light(*o, false);
        if (i < _berries.size()) show(_berries[i], false);
    }
}

// The card is left as it was; TrashBlander::Pres resets it separately.
void BlenderLogic::ResetGame() {
    base_ = blender::Base::Empty;
    check = false;
    collision = {};
    SetColorBerriesOff();
    showLiquids(base_);
}

// n counts from 1, the lists from 0. Dimming the button first means the same berry cannot be
// tapped in twice on one base.
void BlenderLogic::dropBerry(int n) {
    if (n < 1 || n > static_cast<int>(_berriesButton.size())) return;
    if (auto* o = _berriesButton[static_cast<std::size_t>(n - 1)].tryGet()) light(*o, false);
    if (n <= static_cast<int>(_berries.size())) show(_berries[static_cast<std::size_t>(n - 1)], true);
    playClip("Pour");
    playSound(object(), "Berry Sound");
    if (auto* card = recipeBlender.tryGet()) card->UpdateAgrigation(blender::nameOf(n));
}

void BlenderLogic::playClip(const char* name) {
    if (auto* clips = find<engine::anim::Animation>()) clips->play(name);
}

void IngredientsBlenderLogic::onTap(const engine::Touch&) {
    auto* c = find<engine::Collider>();
    if (c && !c->enabled()) return;
    auto n = blender::numberOf(object().name);
    if (auto* b = blender.tryGet(); b && n) b->dropBerry(*n);
}

void TrashBlander::onTap(const engine::Touch&) { Pres(); }

// Both resets are needed: with only the jar emptied, the card would still count the old
// ingredients towards the next blend.
void TrashBlander::Pres() {
    if (auto* b = blenderLogic.tryGet()) b->ResetGame();
    if (auto* r = recipeBlender.tryGet()) r->ResetGame();
    if (auto* clips = find<engine::anim::Animation>()) clips->play("Empty");
    playSound(object(), "Bin Sound");
}
