#pragma once
/// Turns a decoration slowly about its own centre, counter-clockwise.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

/// Rotation621: the slow turn of decoration 621.
class Rotation621 : public engine::Component {
public:
    float speed = 8; ///< degrees per second

    void update() override { object().localRotation += speed * engine::time().deltaTime; }
};
