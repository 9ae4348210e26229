/*
 * Polls the first touch every frame and reacts to its entering the circle, not to its staying
 * there: update speeds up the parent fish and schedules Calm to slow it again.
 */
#include "minigames/lake/warning_speed_up.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "minigames/lake/fish_logic.h"

#include <cmath>

void WarningSpeedUp::update() {
    bool inside = false;
    auto* input = engine::hasEngine() ? engine::engineInstance().find<engine::Input>() : nullptr;
    auto* camera = engine::render::Camera::main();
    if (input && camera && input->touching(0)) {
        engine::Vec3 finger = camera->windowToWorld(input->touchPosition(0));
        engine::Vec3 at = object().position();
        // The radius follows the zone's scale: 1.6 at scale 0.5 reaches 0.8 units. The absolute
        // value keeps a flipped object's zone working.
        inside = std::hypot(finger.x - at.x, finger.y - at.y) < radius * std::abs(object().lossyScale().y);
    }
    if (inside && !inside_) {
        // Without this, the Calm left from an earlier entry would cut the new dart short.
        cancelInvoke(&WarningSpeedUp::Calm);
        if (auto* fish = object().findInParents<FishLogic>()) fish->speed = speed;
        invoke(&WarningSpeedUp::Calm, calmAfter);
    }
    inside_ = inside;
}

void WarningSpeedUp::Calm() {
    if (auto* fish = object().findInParents<FishLogic>()) fish->speed = FishLogic::calmSpeed;
}
