/*
 * Each update places the object at the tilt times `reach` from its parent's origin: a tilt of 0.5
 * gives x = 22.5.
 */
#include "shell/acceliromter.h"

#include "engine/input/input.h"

engine::Vec3 Acceliromter::acceleration() {
    if (!engine::hasEngine()) return {0, 0, 0};
    auto* input = engine::engineInstance().find<engine::Input>();
    return {input ? input->tilt() : 0.0f, 0, 0};
}

void Acceliromter::update() {
    engine::Vec3 a = acceleration();
    _transform->localPosition = {a.x * reach, a.y * reach, 0};
}
