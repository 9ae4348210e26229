/*
 * Steps the object towards its target each frame and swaps the target for the other end on
 * arrival.
 */
#include "shell/move_between_points_rec.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>

void MoveBetweenPointsRec::update() {
    engine::Vec3 at = object().position();
    engine::Vec3 gap = target - at;
    float distance = glm::length(gap);
    float step = speed * engine::time().deltaTime;
    // Lands exactly on the target when the step would overshoot, and never divides by a zero
    // distance.
    at = distance <= step || distance == 0 ? target : at + gap / distance * step;
    object().setPosition(at);
    if (glm::length(target - at) < 0.1f) {
        target = movingToB ? pointA : pointB;
        movingToB = !movingToB;
    }
}
