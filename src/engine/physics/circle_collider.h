#pragma once
/// A round collider. Under an uneven scale it takes the larger of the two axes.

#include "engine/physics/collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

    bool containsPoint(Vec2 world) const override;
    ColliderShape shape() const override;
};

} // namespace engine
