#pragma once
/// Makes an object move under physics: dynamic (falls, is pushed), kinematic (moved by code, pushes
/// others) or static. The colliders on the object and below it (up to another body) form its shape.
///
/// Settings are read at every physics step. While the body is moved by physics its object's position
/// and rotation follow it; moving the object by its transform places the body there at the next step.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

#include <optional>

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

class Body : public Component {
public:
    BodyType type = BodyType::Dynamic;
    float gravityScale = 1;
    /// The total mass; 0 takes it from the colliders' densities and areas.
    float mass = 0;
    bool fixedRotation = false;
    float linearDamping = 0;
    float angularDamping = 0;

    // Motion
    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    float angularVelocity() const; ///< degrees per second, counter-clockwise
    void setAngularVelocity(float degreesPerSecond);
    /// The mass the body has now (as computed by physics once it has stepped).
    float currentMass() const;

    /// A force on the centre of mass for the next physics step only.
    void addForce(Vec2 force);
    /// A change of momentum at once.
    void addImpulse(Vec2 impulse);
    /// Moves a kinematic body to a world place over the next step, pushing what is in the way.
    void moveTo(Vec2 worldPosition);
    void moveTo(Vec2 worldPosition, float worldRotation);

    // Joining the physics world
    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;
    // Kept here while the body is not in a physics world, and handed over when it joins.
    Vec2 velocity_{0, 0};
    float angularVelocity_ = 0;
    Vec2 force_{0, 0};
    Vec2 impulse_{0, 0};
    std::optional<Vec2> movePosition_;
    std::optional<float> moveRotation_;
};

} // namespace engine
