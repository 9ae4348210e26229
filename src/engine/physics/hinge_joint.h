#pragma once
/// Pins the body on this object to another body, or to a point in the world, so that it can only
/// turn about the pin, optionally driven by a motor and held between two angles.

#include "engine/physics/body.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine {

class HingeJoint : public Component {
public:
    /// The other body; none pins this one to the world.
    Ref<Body> connectedBody;
    /// The pin in this object's local space.
    Vec2 anchor{0, 0};
    /// The pin in the connected object's local space, or a world point when there is no connected body.
    Vec2 connectedAnchor{0, 0};
    bool collideConnected = false;

    bool useMotor = false;
    float motorSpeed = 0;     ///< degrees per second, counter-clockwise
    float maxMotorTorque = 0; ///< the most torque the motor may use

    bool useLimits = false;
    float lowerAngle = 0; ///< degrees from the starting angle
    float upperAngle = 0;

    /// The angle turned since the joint was made, in degrees; 0 while it is not in a physics world.
    float angle() const;

    // Joining the physics world
    void onEnable() override;
    void onDisable() override;
};

} // namespace engine
