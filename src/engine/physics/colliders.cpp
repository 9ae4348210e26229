/*
 * Connects colliders to the physics world and gives each one an outline that both point tests and
 * library fixtures are built from. Joining and leaving do nothing while no physics system is
 * current. Each containsPoint passes a freshly made shape() to shapeContains, so a change of size,
 * offset or radius counts at once.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/detail/outline.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace engine {

// ---- joining the physics world ---------------------------------------------------------------

void Collider::onEnable() {
    if (auto* p = Physics::current()) p->impl().add(*this);
}

void Collider::onDisable() {
    if (auto* p = Physics::current()) p->impl().remove(*this);
}

// ---- point tests -----------------------------------------------------------------------------

bool Collider::shapeContains(const ColliderShape& local, Vec2 world) const {
    Affine m = object().worldMatrix();
    if (std::fabs(m.determinant()) < 1e-12f) return false; // flattened: covers nothing
    if (local.kind == ColliderShape::Kind::Circle) {
        // A circle of radius 0.5 under a scale of 2 by 1 is tested with radius 1, the larger axis.
        float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        Vec3 c = m.apply({local.center, 0});
        return glm::length(world - Vec2{c.x, c.y}) <= local.radius * scale;
    }
    // The point is taken back into local space instead of placing every corner in the world; the
    // determinant test above keeps this inverse defined.
    Vec3 p = m.inverse().apply({world, 0});
    return local.points.size() >= 3 && detail::insidePolygon(local.points, {p.x, p.y});
}

bool BoxCollider::containsPoint(Vec2 world) const { return shapeContains(shape(), world); }
bool CircleCollider::containsPoint(Vec2 world) const { return shapeContains(shape(), world); }
bool PolygonCollider::containsPoint(Vec2 world) const { return shapeContains(shape(), world); }

// ---- outlines --------------------------------------------------------------------------------

ColliderShape BoxCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    // Corners turn about the centre before the offset moves them: size 2 by 1, offset (3, 0) and
    // 90 degrees send corner (1, 0.5) to (2.5, 1).
    Affine turn = Affine::trs({offset, 0}, rotation, {1, 1, 1});
    Vec2 h = size * 0.5f;
    for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}}) {
        Vec3 p = turn.apply({corner, 0});
        s.points.push_back({p.x, p.y});
    }
    return s;
}

ColliderShape CircleCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = offset;
    s.radius = radius;
    return s;
}

ColliderShape PolygonCollider::shape() const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.points.reserve(points.size());
    for (Vec2 p : points) s.points.push_back(p + offset);
    return s;
}

} // namespace engine
