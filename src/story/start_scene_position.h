#pragma once
/// StartScenePosition: on the first run the home opens on its upper half, where the house stands and
/// the tour's roof goes on.

#include "engine/app/host.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "platform/store.h"

class StartScenePosition : public engine::Component {
public:
    static constexpr float upperHalf = -104.99f;

    void awake() override {
        const auto stage = engine::host().store().getInt("FirstIn", 0);
        if (stage == 0 || stage == 1) object().localPosition = {0, upperHalf, 0};
    }
};
