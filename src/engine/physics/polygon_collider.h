#pragma once
/// A collider of any simple outline, convex or not, given as points in the object's space.

#include "engine/physics/collider.h"

namespace engine {

class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points; ///< in order around the outline, either way round; `offset` is added

    bool containsPoint(Vec2 world) const override;
    ColliderShape shape() const override;
};

} // namespace engine
