#include "minigames/lake/trash_logic.h"

#include "engine/physics/collider.h"
#include "minigames/lake/box_trash.h"
#include "minigames/lake/lake_manager.h"
#include "shell/pool_object.h"

bool TrashLogic::isMyBox(const engine::Collider& other) const {
    // Only a box takes a piece: another piece of the same kind is no place to drop it.
    const engine::Object& o = other.object();
    return o.name == object().name && o.find<BoxTrash>() != nullptr;
}

void TrashLogic::onTriggerEnter(engine::Collider& other) {
    if (isMyBox(other)) nameCheck = true;
}

void TrashLogic::onTriggerExit(engine::Collider& other) {
    if (isMyBox(other)) nameCheck = false;
}

bool TrashLogic::overMyBox() const {
    // Let go in the very frame it arrived, before the physics step saw it there.
    engine::Vec3 at = object().position();
    for (auto* box : BoxTrash::all) {
        if (box->object().name != object().name || !box->object().activeInHierarchy()) continue;
        for (auto* area : box->object().findAllInChildren<engine::Collider>())
            if (area->enabled() && area->containsPoint({at.x, at.y})) return true;
    }
    return false;
}

void TrashLogic::onRelease(const engine::Touch&) {
    if (!nameCheck && !overMyBox()) return;
    if (auto* s = sound.tryGet())
        s->play();
    else if (auto* shared = PoolObject::audioSourceSFXCCofemashineAndLake3static.tryGet())
        shared->play();
    for (auto* box : BoxTrash::all)
        if (box->object().name == object().name) box->Swallow();
    LakeManager::Count();
    object().setActive(false);
}
