#pragma once
/// SetUProf: the two buttons of the inventory's preview. `Set` places the card tapped last through its
/// location's scene; `SetUnScene` toggles it on the placed list at once and redraws the inventory.

#include "engine/scene/component.h"

class InventarAdder;

class SetUProf : public engine::Component {
public:
    engine::Ref<InventarAdder> inventar;

    void Set();
    void SetUnScene();
};
