/*
 * Gives one interface to a body whether or not it is in a physics world. Velocity, mass and
 * impulse calls look up the b2Body through live(): when there is one it is read or changed
 * directly, otherwise the fields here serve. Angular velocity is in degrees here and in radians in
 * Box2D.
 */
#include "engine/physics/body.h"

#include "engine/physics/detail/physics_world.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
/// The library's body while this one is in a physics world.
b2Body* live(const Body& b) {
    Physics* p = Physics::current();
    if (!p) return nullptr;
    auto& states = p->impl().bodyStates;
    // Looked up afresh on each call, so no pointer to a b2Body that physics has removed is kept
    // here.
    auto it = states.find(&b);
    return it == states.end() ? nullptr : it->second.body;
}
} // namespace

void Body::onEnable() {
    if (auto* p = Physics::current()) p->impl().add(*this);
}

void Body::onDisable() {
    if (auto* p = Physics::current()) p->impl().remove(*this);
}

Vec2 Body::velocity() const {
    b2Body* b = live(*this);
    return b ? fromB2(b->GetLinearVelocity()) : velocity_;
}

void Body::setVelocity(Vec2 v) {
    velocity_ = v;
    if (b2Body* b = live(*this)) {
        b->SetLinearVelocity(toB2(v));
        // A sleeping body is not moved by the step, so it is woken.
        b->SetAwake(true);
    }
}

float Body::angularVelocity() const {
    b2Body* b = live(*this);
    return b ? b->GetAngularVelocity() * degreesPerRadian : angularVelocity_;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (b2Body* b = live(*this)) {
        b->SetAngularVelocity(degreesPerSecond / degreesPerRadian);
        b->SetAwake(true);
    }
}

float Body::currentMass() const {
    b2Body* b = live(*this);
    return b ? b->GetMass() : mass;
}

void Body::addForce(Vec2 force) { force_ += force; }

void Body::addImpulse(Vec2 impulse) {
    if (b2Body* b = live(*this)) {
        b->ApplyLinearImpulseToCenter(toB2(impulse), true);
    } else {
        impulse_ += impulse;
    }
}

void Body::moveTo(Vec2 worldPosition) {
    // Only a kinematic body in a physics world waits for the step; otherwise the object jumps
    // there at once and keeps its z.
    if (type == BodyType::Kinematic && live(*this)) {
        movePosition_ = worldPosition;
        return;
    }
    object().setPosition({worldPosition, object().position().z});
}

void Body::moveTo(Vec2 worldPosition, float worldRotation) {
    if (type == BodyType::Kinematic && live(*this)) {
        movePosition_ = worldPosition;
        moveRotation_ = worldRotation;
        return;
    }
    object().setPosition({worldPosition, object().position().z});
    object().setRotation(worldRotation);
}

} // namespace engine
