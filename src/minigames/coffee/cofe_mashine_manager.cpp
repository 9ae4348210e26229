/*
 * Drives the coffee machine's timing bar and keeps the visit's hearts. `sweep` moves the tracker,
 * `update` turns its place into `greenAreaCheck` and the lights, and `ButtonPress` reads that flag
 * and takes a heart through `Hards::Change` on a miss. Clip events bound in `OffOferCard::awake`
 * switch `YellowMark`, which decides when the buttons and cup are made touchable. Most of this
 * state is static, so each `awake` must set it anew for the visit.
 */
#include "minigames/coffee/cofe_mashine_manager.h"

#include "engine/animation/animation.h"
#include "engine/app/host.h"
#include "engine/physics/box_collider.h"
#include "engine/render/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "minigames/coffee/cup_logic.h"
#include "minigames/coffee/ofer_card.h"
#include "platform/store.h"
#include "shell/closer_all_colider.h"
#include "shell/math_anim_function.h"

#include <algorithm>

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

// A missing object counts as x = 0.
float worldX(const engine::Ref<engine::Object>& o) { return o ? o->position().x : 0; }

void setBox(const engine::Ref<engine::Object>& o, bool on) {
    if (!o) return;
    if (auto* c = o->find<engine::BoxCollider>()) c->setEnabled(on);
}

} // namespace

// ---- the timing bar ---------------------------------------------------------------------------------

coffee::GreenZones CofeMashineManager::zones() {
    // The order follows the fields of `GreenZones`: both inner edges first, then both outer ones.
    // The markers are read at each call, so moving one moves its zone at once.
    return {worldX(GreenPositionLeftStatic), worldX(GreenPositionRightStatic),
            worldX(GreenPositionLeftOnleyStatic), worldX(GreenPositionRighOnleytStatic)};
}

void CofeMashineManager::ButtonPress() {
    // The press is judged by the flag of the last `update`, the same one that set the green and
    // red lights.
    if (!greenAreaCheck) Hards::Change();
}

void CofeMashineManager::awake() {
    // The static functions have no instance to ask, so the scene's markers are copied to where
    // they can reach them.
    GreenPositionLeftStatic = GreenPositionLeft;
    GreenPositionRightStatic = GreenPositionRight;
    GreenPositionLeftOnleyStatic = GreenPositionLeftOnley;
    GreenPositionRighOnleytStatic = GreenPositionRightOnley;
    TrakerStatic = Traker;
    // The new visit's first cup is on its way.
    greenAreaCheck = false;
    YellowMark = true;
}

void CofeMashineManager::start() { run(sweep()); }

engine::Routine CofeMashineManager::sweep() {
    float t = 0;
    bool outward = true;
    for (;;) {
        // At a speed of 0.3 a leg takes about 3.3 seconds. A change of the static speed takes
        // effect in the middle of a leg.
        t += engine::time().deltaTime * speed;
        if (t >= 1) {
            t = 0;
            outward = !outward;
        }
        // The ends swap together with the reset of `t`, so the new leg begins where the last one
        // finished and the tracker does not jump.
        auto* from = (outward ? RedPositionLeft : RedPositionRight).tryGet();
        auto* to = (outward ? RedPositionRight : RedPositionLeft).tryGet();
        if (from && to && Traker) {
            float e = std::clamp(MathAnimFunction::EasingInverseSquare(t), 0.0f, 1.0f);
            engine::Vec3 a = from->position(), b = to->position();
            Traker->setPosition(a + (b - a) * e);
        }
        co_await engine::nextFrame();
    }
}

void CofeMashineManager::update() {
    show(YellowButtonMark, YellowMark);
    // This runs every frame: a collider switched off elsewhere comes back on the next one, unless
    // a new cup is on its way, the hearts are gone or the visit is won.
    if (!YellowMark && Hards::left() > 0 && !OferCard::won) {
        for (auto& b : Buttons) setBox(b, true);
        setBox(Cup, true);
    }
    // Without a tracker the bar counts as red, and a press costs a heart.
    bool green = TrakerStatic && zones().contains(TrakerStatic->position().x);
    show(GreenButtonMark, green);
    show(RedLigthButtonMark, !green);
    greenAreaCheck = green;
}

// ---- hearts -----------------------------------------------------------------------------------------

void Hards::awake() {
    _gmh1 = gmh1;
    _gmh2 = gmh2;
    _gmh3 = gmh3;
    _panelLouse = panelLouse;
    _Imagee = Image;
    h1 = h2 = h3 = true;
}

void Hards::Change() {
    // A won visit stays won: no heart goes after the last coffee is made.
    if (OferCard::won) return;
    if (h1)
        h1 = false;
    else if (h2)
        h2 = false;
    else if (h3)
        h3 = false;
    // All three pictures are set from the flags each time, but the clip plays just for the heart
    // whose full picture was still showing.
    int k = 0;
    for (auto* heart : {&_gmh1, &_gmh2, &_gmh3}) {
        bool there = k == 0 ? h1 : k == 1 ? h2 : h3;
        if (auto* o = heart->tryGet()) {
            // A heart shows its empty outline once lost: its child 0 is the full one.
            if (o->childCount() > 0) {
                bool was = o->child(0).activeSelf();
                o->child(0).setActive(there);
                if (was && !there)
                    if (auto* a = o->find<engine::anim::Animation>()) a->play("HeartLost");
            } else {
                o->setActive(there);
            }
        }
        ++k;
    }
    StopGame();
}

void Hards::StopGame() {
    // Hearts go strictly in order, so a lost third one means that none is left.
    if (h3) return;
    // These stay off because `update` switches the buttons and the cup on only while a heart is
    // left.
    for (auto& b : OferCard::_buts)
        if (auto* c = b.tryGet()) c->setEnabled(false);
    if (CupLogic::_cups)
        if (auto* c = CupLogic::_cups->find<engine::BoxCollider>()) c->setEnabled(false);
    CloserAllColider::DisPosCollider();
    show(_panelLouse, true);
    show(_Imagee, true);
}

// ---- clip events -------------------------------------------------------------------------------------

void OffOferCard::SetActiveOff() { CofeMashineManager::YellowMark = false; }
void OffOferCard::CheckCupBool() { OferCard::checkCupInOrder = true; }
void OffOferCard::SetActiveYellowMark() { CofeMashineManager::YellowMark = true; }

void OffOferCard::awake() {
    auto* clips = object().find<engine::anim::Animation>();
    if (!clips) return;
    clips->on("SetActiveOff", [] { SetActiveOff(); });
    clips->on("CheckCupBool", [] { CheckCupBool(); });
    clips->on("SetActiveYellowMark", [] { SetActiveYellowMark(); });
}

// ---- the machine's looks --------------------------------------------------------------------------

void CafeNewItemsManager::UpdateStack() {
    // A key that was never stored reads as 0, the plain look.
    auto& store = engine::host().store();
    auto look = [&](const char* key) { return store.getInt(key, 0); };
    auto setSprite = [](const engine::Ref<engine::Object>& o, const std::string& name) {
        // An empty sprite name leaves the picture that the scene gave the object.
        if (!o || name.empty()) return;
        if (auto* s = o->find<engine::render::SpriteRenderer>())
            s->setSprite(engine::render::assets().sprite(name));
    };
    // The test for 0 or 1 also guards the index into the two-entry array; the looks below do the
    // same.
    if (auto v = look("MashineCup"); v == 0 || v == 1)
        setSprite(cup, cupsSprites[static_cast<std::size_t>(v)]);
    if (auto v = look("MashineCard"); v == 0 || v == 1)
        setSprite(card, cardSprites[static_cast<std::size_t>(v)]);
    if (auto v = look("Mashine"); v == 0 || v == 1) {
        setSprite(mashine, mashinesSprites[static_cast<std::size_t>(v)]);
        show(printMashine, v == 1);
    }
    if (auto v = look("MashineBack"); v == 0 || v == 1) {
        show(backs[0], v == 0);
        show(backs[1], v == 1);
    }
    if (auto v = look("MashineButtons"); v == 0 || v == 1)
        for (auto& b : buttons)
            if (b)
                if (auto* s = b->find<engine::render::SpriteRenderer>())
                    s->color = buttonsColor[static_cast<std::size_t>(v)];
}
