/*
 * Gives a graphic its rectangle when it wakes and works out its fading by multiplying the enabled
 * alpha groups from its own object up to the root.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/object.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/rect.h"

namespace engine::ui {

void Graphic::awake() { Rect::of(object()); }

Rect& Graphic::rect() const { return Rect::of(object()); }

float Graphic::groupAlpha() const {
    float a = 1;
    for (const Object* o = &object(); o; o = o->parent())
        if (auto* g = o->find<AlphaGroup>(); g && g->enabled()) a *= g->alpha;
    return a;
}

bool Graphic::hitsLocal(Vec2 local, const Box& box) const { return box.contains(local); }

} // namespace engine::ui
