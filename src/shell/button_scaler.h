#pragma once
/// Press feedback: while a touch holds the button it shrinks towards `pressedScale`, and grows back to
/// `originalScale` when let go, taking the listed transforms along.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

class ButtonScaler : public engine::Component {
public:
    float originalScale = 1;
    float pressedScale = 0.95f;
    std::vector<engine::Ref<engine::Object>> transforms; ///< further objects that scale with it
    bool isPressed = false;

    void onPress(const engine::Touch&) override { isPressed = true; }
    void onRelease(const engine::Touch&) override { isPressed = false; }
    void update() override;
};
