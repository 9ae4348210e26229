#pragma once
/// The fish's wariness: a finger that comes near makes it dart off for a moment and then calm down.
/// The zone is a circle around the fish; it takes no touches of its own, so that the pieces under
/// it can still be picked up.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// WarningSpeedUp: the zone around one fish.
class WarningSpeedUp : public engine::Component {
public:
    static constexpr float calmAfter = 1.5f;

    float speed = 0.6f;  ///< the fish's pace while startled
    float radius = 1.6f; ///< world units around the zone's object

    void update() override;

private:
    void Calm();
    bool inside_ = false;
};
