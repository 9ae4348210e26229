#pragma once
/// OffStore: a control that hides one object (`game`).

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class OffStore : public engine::Component {
public:
    engine::Ref<engine::Object> game;

    void DisableThisShit() {
        if (game) game->setActive(false);
    }
};
