/*
 * Decides whether a control may act: one enabled, non-interactable alpha group on its object or
 * any ancestor refuses it.
 */
#include "engine/ui/control.h"

#include "engine/scene/object.h"
#include "engine/ui/alpha_group.h"

namespace engine::ui {

bool Control::interactive() const {
    if (!interactable || !isActiveAndEnabled()) return false;
    for (const Object* o = &object(); o; o = o->parent())
        if (auto* g = o->find<AlphaGroup>(); g && g->enabled() && !g->interactable) return false;
    return true;
}

} // namespace engine::ui
