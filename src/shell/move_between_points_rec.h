#pragma once
/// Sends its object back and forth in a straight line between two points, at a steady speed.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

/// MoveBetweenPointsRec: a back-and-forth mover.
class MoveBetweenPointsRec : public engine::Component {
public:
    engine::Vec3 pointA{0, 0, 0}; ///< world positions
    engine::Vec3 pointB{0, 0, 0};
    float speed = 2; ///< world units per second
    engine::Vec3 target{0, 0, 0};
    bool movingToB = true;

    void start() override { target = pointB; }
    void update() override;
};
