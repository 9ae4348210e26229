/*
 * Adds the joint to the physics world and removes it again, and reads its angle back in degrees,
 * giving 0 while there is no system or library joint.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/detail/physics_world.h"

namespace engine {

void HingeJoint::onEnable() {
    if (auto* p = Physics::current()) p->impl().add(*this);
}

void HingeJoint::onDisable() {
    if (auto* p = Physics::current()) p->impl().remove(*this);
}

float HingeJoint::angle() const {
    Physics* p = Physics::current();
    if (!p) return 0;
    auto& states = p->impl().jointStates;
    auto it = states.find(this);
    return it == states.end() || !it->second.joint ? 0 : it->second.joint->GetJointAngle() * degreesPerRadian;
}

} // namespace engine
