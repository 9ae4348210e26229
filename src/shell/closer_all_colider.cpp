/*
 * Switches colliders, buttons and visitors by tag. The static functions look parts up with `find`
 * and skip an object that lacks one, while most scene controls use `get`, which expects the part.
 * `Click` and `ClickButton` fill the list `g`, and `NotClick` leads to `ColliderOn`, which works
 * through that list later. Parking moves the colliders' offsets and leaves their enabled state
 * alone, so it is undone only by moving them back.
 */
#include "shell/closer_all_colider.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "garden/fluer.h"
#include "story/speech_character.h"

using engine::Object;

namespace {

std::vector<Object*> tagged(const char* tag) { return engine::world().findAllWithTag(tag); }

/// The object's colliders in component order.
std::vector<engine::Collider*> colliders(const Object& o) {
    std::vector<engine::Collider*> found;
    for (auto& c : o.components())
        if (auto* collider = dynamic_cast<engine::Collider*>(c.get())) found.push_back(collider);
    return found;
}

// Only the first collider is switched; any further ones on the object keep their state.
void setFirstCollider(const Object& o, bool on) {
    if (auto* collider = o.find<engine::Collider>()) collider->setEnabled(on);
}

void setButton(const Object& o, bool on) {
    if (auto* button = o.find<engine::ui::Button>()) button->setEnabled(on);
}

} // namespace

// ---- class-wide locks -------------------------------------------------------------------------------

void CloserAllColider::ClickOff() {
    SpeechCharacter::TalkRadey = false;
    for (Object* o : tagged(colliderTag)) setFirstCollider(*o, false);
}

void CloserAllColider::ClickOn() {
    SpeechCharacter::TalkRadey = true;
    for (Object* o : tagged(colliderTag)) {
        // The collider is on again before the flower tests itself, so `Reload` runs on an object
        // that can be touched.
        setFirstCollider(*o, true);
        if (auto* flower = o->find<Fluer>()) flower->Reload();
    }
}

void CloserAllColider::ColseAllButtonsStatic(bool on) {
    for (Object* o : tagged(colliderTag)) setFirstCollider(*o, on);
    for (Object* o : tagged(buttonTag)) setButton(*o, on);
    for (Object* o : tagged(charactersTag)) {
        // This switches the speech component itself and leaves `TalkRadey` as it was, so it does
        // not undo that part of `ClickOff`.
        if (auto* speech = o->find<SpeechCharacter>()) speech->setEnabled(on);
        setButton(*o, on);
    }
}

// The move is relative, so each parking needs exactly one return: an offset of (3, 0) becomes
// (103, 100) and then (3, 0) again, but parking twice gives (203, 200). Only the first two
// colliders of an object move.
void CloserAllColider::moveParked(float by) {
    for (Object* o : tagged(colliderTag)) {
        auto shapes = colliders(*o);
        for (std::size_t i = 0; i < shapes.size() && i < 2; ++i) shapes[i]->offset += engine::Vec2{by, by};
        if (auto* body = o->find<engine::Body>()) body->type = engine::BodyType::Static;
    }
}

void CloserAllColider::DisPosCollider() { moveParked(parkingDistance); }

void CloserAllColider::SetPosCollider() { moveParked(-parkingDistance); }

// ---- scene controls ---------------------------------------------------------------------------------

void CloserAllColider::Click() {
    // The list is shared with `ClickButton`, so whichever ran last decides which objects
    // `ColliderOn` reaches.
    g.clear();
    for (Object* o : tagged(colliderTag)) g.emplace_back(*o);
    for (auto& o : g) o->get<engine::Collider>().setEnabled(false);
}

void CloserAllColider::ClickButton(bool b) {
    g.clear();
    for (Object* o : tagged(buttonTag)) g.emplace_back(*o);
    for (auto& o : g) o->get<engine::ui::Button>().setEnabled(b);
}

void CloserAllColider::NotClick() { invoke(&CloserAllColider::ColliderOn, 0.66f); }

void CloserAllColider::ColliderOn() {
    // The list is read when the delay ends, and an object that has gone by then is skipped.
    for (auto& o : g)
        if (o) setFirstCollider(*o, true);
}

void CloserAllColider::CloseAllButtons() {
    for (Object* o : tagged(colliderTag)) {
        auto& collider = o->get<engine::Collider>();
        // Each part flips from its own state, so a mixed group stays mixed and a second call
        // restores it.
        collider.setEnabled(!collider.enabled());
    }
    for (Object* o : tagged(buttonTag)) {
        auto& button = o->get<engine::ui::Button>();
        button.setEnabled(!button.enabled());
    }
}

void CloserAllColider::CloseAllButtons(bool on) {
    for (Object* o : tagged(colliderTag)) o->get<engine::Collider>().setEnabled(on);
    for (Object* o : tagged(buttonTag)) o->get<engine::ui::Button>().setEnabled(on);
}
