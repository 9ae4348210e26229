#pragma once
/// A rectangle collider: a size about a centre, turned by its own rotation.

#include "engine/physics/collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};
    float rotation = 0; ///< degrees, counter-clockwise, about the box's centre

    bool containsPoint(Vec2 world) const override;
    ColliderShape shape() const override;
};

} // namespace engine
