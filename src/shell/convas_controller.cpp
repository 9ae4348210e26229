/*
 * Chooses the objects to show from the stored "FirstIn" value. `awake` also copies the canvas
 * references into class-wide ones, which the static `Load` functions use without an instance, so
 * it must run before them.
 */
#include "shell/convas_controller.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "platform/store.h"
#include "shell/game_manager.h"

namespace {
// An empty reference is skipped, so a scene may leave slots unset.
void show(const ConvasController::ObjectRef& o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void ConvasController::awake() {
    _mainConvass = _mainConvas;
    _CofeMashineConvass = _CofeMashineConvas;
    _GorshockConvass = _GorshockConvas;
    _FishConvass = _FishConvas;
    _sceneObject2 = sceneObject2;
    const bool newPlayer = GameManager::storedInt("FirstIn") == 0;
    show(sceneObject7, newPlayer);
    show(sceneObject1, newPlayer);
    show(sceneObject11, newPlayer);
    show(sceneObject3, !newPlayer);
    show(sceneObject4, !newPlayer);
    show(sceneObject5, !newPlayer);
    if (newPlayer) show(sceneObject2, false);
}

// Only the stored value changes here; the objects on screen follow at the next `awake`.
void ConvasController::SatAge() { engine::host().store().setInt("FirstIn", 1); }

void ConvasController::LoadCofeMashineConvas() {
    show(_CofeMashineConvass, true);
    show(_mainConvass, false);
}

void ConvasController::LoadGorshockConvas() {
    show(_GorshockConvass, true);
    show(_mainConvass, false);
}
