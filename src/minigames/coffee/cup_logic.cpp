/*
 * Turns touches on the machine's buttons, the arrows and the cup into pours and moves, through
 * class-wide state that the components share. A button press goes from PresAnimation to
 * CupLogic::AnimationPlay(), which carries out what coffee::pour() decides. A fill or an overflow
 * lowers checkEndAnim, and pours, steps and drags wait until it is raised again. A released cup
 * either slides back under a marker or raises the flags that the card and the bin act on.
 * YellowMark blocks the same input until SetYellow() clears it.
 */
#include "minigames/coffee/cup_logic.h"

#include "engine/input/touch.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "minigames/coffee/cofe_mashine_manager.h"
#include "minigames/coffee/ofer_card.h"
#include "shell/math_anim_function.h"

#include <cmath>

using engine::Object;

namespace {

/// How the buttons and the cup look pressed.
constexpr engine::Vec3 pressedScale{0.95f, 0.95f, 0};

bool isCup(const engine::Collider& c) { return c.object().name == coffee::cupName; }

void playOn(engine::anim::Animation* a, std::string_view clip) {
    if (a && a->clip(std::string(clip))) a->play(std::string(clip));
}

engine::anim::Animation* animator(int index) {
    if (index < 0 || index >= static_cast<int>(CupLogic::_animLists.size())) return nullptr;
    return CupLogic::_animLists[static_cast<std::size_t>(index)].tryGet();
}

} // namespace

// ---- the cup ----------------------------------------------------------------------------------------

void CupLogic::resetAll() {
    checkEndAnim = true;
    canPlayAnimNext = true;
    indexPos = 2;
    clear();
    CupPozitionCofeMashine::count = 2;
    DestoyCup::check = false;
}

void CupLogic::AnimationPlay(const std::string& nameButton) {
    auto p = coffee::pour(indexLists, canPlayAnimNext, indexPos, nameButton);
    using Kind = coffee::Pour::Kind;
    switch (p.kind) {
    case Kind::Nothing:
        return;
    case Kind::Spill:
        // A spill takes no slot and does not lower checkEndAnim here, so the next press can pour
        // while its clip still runs.
        playOn(animator(p.animator), p.clip);
        return;
    case Kind::Fill:
        // Lowered before the clip starts. The clip's ChengeChekAnim event raises it again, so a
        // fill clip without that event would leave the input blocked until Reload().
        checkEndAnim = false;
        // The slot keeps the animator index, the same number a recipe lists, and is written as the
        // fill starts, not when its clip ends.
        indexLists[static_cast<std::size_t>(p.slot)] = p.animator;
        if (p.closes) canPlayAnimNext = false;
        playOn(animator(p.animator), p.clip);
        return;
    case Kind::Overflow:
        checkEndAnim = false;
        playOn(animator(p.animator), p.clip);
        return;
    }
}

void CupLogic::SetIndexPos(int i) {
    CupPozitionCofeMashine::count = i - 1;
    indexPos = i;
}

void CupLogic::awake() {
    _cups = _cup;
    _animLists = _animList;
    resetAll();
    auto* clips = object().find<engine::anim::Animation>();
    if (!clips) return;
    // The handlers hold a Ref and test it at each event, so an event that comes after the cup has
    // gone does nothing.
    engine::Ref<CupLogic> self(*this);
    clips->on("PlayNewCup2", [self] {
        if (auto* c = self.tryGet()) c->PlayNewCup2();
    });
    clips->on("Reload", [self] {
        if (auto* c = self.tryGet()) c->Reload();
    });
    clips->on("SetYellow", [self] {
        if (auto* c = self.tryGet()) c->SetYellow();
    });
}

void CupLogic::start() {
    if (auto* clips = object().find<engine::anim::Animation>()) clips->play("newCup2");
}

void CupLogic::PlayNewCup2() {
    CupPozitionCofeMashine::count = 2;
    // Every layer picture goes back to nothing.
    for (int i = 0; i < object().childCount(); ++i) {
        // Pictures are looked for on children and grandchildren only; one nested deeper would keep
        // showing its old layer.
        Object& child = object().child(i);
        playOn(child.find<engine::anim::Animation>(), "destroy1");
        for (int j = 0; j < child.childCount(); ++j)
            playOn(child.child(j).find<engine::anim::Animation>(), "destroy1");
    }
    Reload();
    if (auto* clips = object().find<engine::anim::Animation>()) clips->play("newCup2");
}

void CupLogic::Reload() {
    checkEndAnim = true;
    canPlayAnimNext = true;
    clear();
}

void CupLogic::SetYellow() { CofeMashineManager::YellowMark = false; }

void CupLogic::onPress(const engine::Touch&) {
    // Picking the cup up withdraws an earlier letting go. Otherwise the card or the bin could take
    // the cup while it is only dragged across.
    OferCard::upCheck = false;
    DestoyCup::check = false;
}

void CupLogic::onRelease(const engine::Touch&) {
    // Whether the card or the bin takes it is the drag's to say: let go over neither, it goes home.
}

void CheckEndAnim::awake() {
    auto* clips = object().find<engine::anim::Animation>();
    if (!clips) return;
    clips->on("ChengeChekAnim", [] { ChengeChekAnim(); });
    clips->on("ChengeChekAnimSetFalse", [] { ChengeChekAnimSetFalse(); });
}

// ---- the machine's buttons -------------------------------------------------------------------------

void PresAnimation::onPress(const engine::Touch&) {
    // A new cup on its way: the yellow light says wait, and the machine does nothing.
    if (CofeMashineManager::YellowMark) return;
    if (auto* s = sound.tryGet()) s->play();
    // The sound and ButtonPress() come before the checkEndAnim test, so a press during a fill is
    // still heard though nothing pours.
    CofeMashineManager::ButtonPress();
    if (!CupLogic::checkEndAnim || !_button) return;
    _button->localScale = pressedScale;
    CupLogic::AnimationPlay(_button->name);
}

void PresAnimation::onRelease(const engine::Touch&) {
    if (_button) _button->localScale = {1, 1, 0};
}

// ---- along the rail -------------------------------------------------------------------------------

int CupPozitionCofeMashine::step(int from, const std::string& arrow) {
    if (arrow == "LeftButton") return from == 0 ? 4 : from - 1;
    if (arrow == "RightButton") return from == 4 ? 0 : from + 1;
    return from;
}

void CupPozitionCofeMashine::awake() { pos = poss; }

void CupPozitionCofeMashine::onPress(const engine::Touch&) {
    if (!CupLogic::checkEndAnim || CofeMashineManager::YellowMark || !cup) return;
    int next = step(count, object().name);
    if (next == count || next >= static_cast<int>(pos.size()) || !pos[static_cast<std::size_t>(next)]) return;
    count = next;
    engine::Vec3 at = cup->localPosition;
    cup->localPosition = {pos[static_cast<std::size_t>(next)]->localPosition.x, at.y, at.z};
    // Said at once, so that a press in the same frame pours where the cup now stands.
    CupLogic::SetIndexPos(next + 1);
}

void TrackPosCup::onTriggerStay(engine::Collider& other) {
    if (!isCup(other)) return;
    // The physics may still see the cup where an arrow has just moved it from: only the cup's own
    // place counts.
    auto* area = object().find<engine::Collider>();
    engine::Vec3 at = other.object().position();
    // The point tested is the cup's foot raised by cupCentre: a foot at y 1 is tested at 1.85.
    // Without this, a late event from the area just left would set the position back.
    if (area && !area->containsPoint({at.x, at.y + cupCentre})) return;
    CupLogic::SetIndexPos(i);
}

// ---- the drag ----------------------------------------------------------------------------------------

int CapPosTransform::nearestMarker(float x, float defPos) {
    if (x < defPos) return 0;
    int best = 0;
    float bestDistance = INFINITY;
    for (std::size_t k = 0; k < CupPozitionCofeMashine::pos.size(); ++k) {
        auto* m = CupPozitionCofeMashine::pos[k].tryGet();
        if (!m) continue;
        float d = std::fabs(m->position().x - x);
        // Strictly less, so of two markers equally far away the lower index wins. With markers at
        // x 0, 2 and 4, an x of 2.9 gives distances 2.9, 0.9 and 1.1, hence index 1.
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(k);
        }
    }
    return best;
}

void CapPosTransform::onPress(const engine::Touch& t) {
    held_ = CupLogic::checkEndAnim && !CofeMashineManager::YellowMark && obj;
    if (!held_) return;
    // A slide still running would write the position every frame and pull against the finger.
    stop(slide_);
    grip_.grab(*obj, t.world);
}

void CapPosTransform::onDrag(const engine::Touch& t) {
    if (held_ && CupLogic::checkEndAnim && obj) grip_.follow(*obj, t.world);
}

void CapPosTransform::onRelease(const engine::Touch&) {
    if (!held_ || !obj) return;
    held_ = false;
    engine::Vec3 at = obj->position();
    for (auto& c : catchers) {
        if (auto* area = c.tryGet(); area && area->containsPoint({at.x + centre.x, at.y + centre.y})) {
            OferCard::upCheck = true;
            DestoyCup::check = true;
            return;
        }
    }
    int marker = nearestMarker(at.x, defPos);
    float x = at.x;
    if (marker < static_cast<int>(CupPozitionCofeMashine::pos.size()))
        if (auto* m = CupPozitionCofeMashine::pos[static_cast<std::size_t>(marker)].tryGet())
            x = m->position().x;
    engine::Vec3 local = obj->localPosition;
    float parentScale = obj->parent() ? obj->parent()->localScale.x : 1;
    // The world distance is divided by the parent's scale to make it local: from world x 3 to a
    // marker at 2, under a scale of 0.5, local x changes by -2. This relies on an unrotated parent
    // with a nonzero scale.
    slide_ = run(slideBack({local.x + (x - at.x) / parentScale, railY, local.z}));
}

engine::Routine CapPosTransform::slideBack(engine::Vec3 to) {
    engine::Vec3 from = obj->localPosition;
    // t grows by five times the frame time, so the slide lasts about 0.2 seconds at any frame
    // rate.
    for (float t = 0; t < 1; t += engine::time().deltaTime * 5) {
        float e = MathAnimFunction::easedShare(t);
        if (auto* o = obj.tryGet()) o->localPosition = from + (to - from) * e;
        co_await engine::nextFrame();
    }
    // The loop ends without writing a position for t at 1, so the exact end is set here.
    if (auto* o = obj.tryGet()) o->localPosition = to;
    // Said at once, so that a press in the next frame pours where the cup now stands.
    CupLogic::SetIndexPos(nearestMarker(obj->position().x, -INFINITY) + 1);
}

// ---- the bin ---------------------------------------------------------------------------------------

void DestoyCup::awake() { Cups = Cup; }

void DestoyCup::DestroyCup() {
    CofeMashineManager::YellowMark = true;
    if (Cups)
        if (auto* clips = Cups->find<engine::anim::Animation>()) clips->play("newCup");
    OferCard::CreateNewList();
}

void DestoyCup::onTriggerStay(engine::Collider& other) {
    if (!isCup(other) || !check) return;
    // Stay events repeat while the cup overlaps the bin, so the flag is dropped first and one
    // letting go discards one cup.
    check = false;
    // The used cup leaves; nothing is judged, nothing is lost.
    OferCard::upCheck = false;
    if (auto* s = sound.tryGet()) s->play();
    // CreateNewList() is not called on this path, so the same order stands for the next cup.
    CofeMashineManager::YellowMark = true;
    if (Cup)
        if (auto* clips = Cup->find<engine::anim::Animation>()) clips->play("newCup");
}

void OpenMusor::onTriggerStay(engine::Collider& other) {
    bool cup = isCup(other);
    if (_open) _open->setActive(cup);
    if (_close) _close->setActive(!cup);
}

void OpenMusor::onTriggerExit(engine::Collider& other) {
    // Stay events stop with the overlap, so the lid has to be closed here. Another object leaving
    // does not touch it.
    if (!isCup(other)) return;
    if (_open) _open->setActive(false);
    if (_close) _close->setActive(true);
}
