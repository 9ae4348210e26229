#pragma once
/// Shapes that touch and overlap: colliders on objects, solid or triggers.
///
/// An object's colliders report trigger enter, stay (every step) and exit, and collision enter and
/// exit, to every component of that object. A touch reaches the front collider under it (smallest z).

#include "engine/scene/component.h"
#include "engine/scene/math.h"

#include <vector>

namespace engine {

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{0, 0};

    /// True when the world point lies inside this shape as it stands now.
    virtual bool containsPoint(Vec2 world) const = 0;
};

namespace physics {
/// The enabled colliders of shown objects that contain `world`, front first (smallest z first).
std::vector<Collider*> collidersAt(Vec2 world);
} // namespace physics

} // namespace engine
