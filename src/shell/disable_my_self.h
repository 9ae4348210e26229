#pragma once
/// DisableMySelf: hides its own object when it starts (for things a scene needs built but not shown).

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class DisableMySelf : public engine::Component {
public:
    void start() override { object().setActive(false); }
};
