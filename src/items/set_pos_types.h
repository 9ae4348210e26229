#pragma once
/// SetPosTypes: a panel that returns to the height it was made at each time it is shown, so that a
/// page opens at its top.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class SetPosTypes : public engine::Component {
public:
    float len = -20000;      ///< the first height; taken when the component is made
    bool thisObject = false; ///< only then does it move back

    void awake() override { len = object().localPosition.y; }
    void onEnable() override { TimeSeck(); }
    void TimeSeck();
    void SetPos(engine::Object&) {}
    static void SetPosStatic(engine::Object&) {}
};
