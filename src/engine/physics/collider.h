#pragma once
/// Shapes that touch and overlap: colliders on objects, solid or triggers.
///
/// An object's colliders report trigger enter, stay (every step) and exit, and collision enter and
/// exit, to every component of that object. A touch reaches the front collider under it (smallest z).
/// A collider belongs to the nearest enabled `Body` on its object or above it; without one it is
/// static and follows its object's transform. The object's scale applies to the shape.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

#include <optional>
#include <vector>

namespace engine {

/// The outline of a collider in its object's local space: a circle, or a polygon (any simple
/// polygon, convex or not, in either winding).
struct ColliderShape {
    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vec2 center{0, 0};
    float radius = 0;
    std::vector<Vec2> points;

    bool operator==(const ColliderShape&) const = default;
};

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{0, 0};
    float friction = 0.4f;
    float bounciness = 0; ///< 0 stops dead, 1 bounces back at full speed
    float density = 1;    ///< mass per square unit, unless the body sets its mass

    /// True when the world point lies inside this shape as it stands now.
    virtual bool containsPoint(Vec2 world) const = 0;

    /// The outline in the object's local space, offset included.
    virtual ColliderShape shape() const = 0;

    // Joining the physics world (a subclass that overrides these calls them)
    void onEnable() override;
    void onDisable() override;

protected:
    /// Whether the world point lies in `local` as placed by this object's transform now.
    bool shapeContains(const ColliderShape& local, Vec2 world) const;
};

namespace physics {
/// The enabled colliders of shown objects that contain `world`, front first (smallest z first).
std::vector<Collider*> collidersAt(Vec2 world);

/// The first collider a ray meets.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    float distance = 0;
};
/// The nearest collider along `direction` from `origin` within `distance`; triggers only when asked.
std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance, bool hitTriggers = false);
/// The colliders overlapping a circle, front first; triggers too unless told otherwise.
std::vector<Collider*> overlapCircle(Vec2 center, float radius, bool hitTriggers = true);
} // namespace physics

} // namespace engine
