#pragma once
/// The physics system: one physics world under gravity, stepped every 0.02 s, that moves bodies,
/// follows objects moved by their transforms, and tells colliders what they touch and overlap.
///
/// Before each step, bodies and static colliders are placed where their objects now stand; after it,
/// moving bodies are written back into their objects. Contact callbacks are gathered during the step
/// and delivered after it, so handlers may create and destroy objects, bodies and colliders.

#include "engine/engine.h"
#include "engine/physics/collider.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Body;
class HingeJoint;

class Physics : public System {
public:
    static constexpr Vec2 defaultGravity{0, -9.81f};

    Physics();
    ~Physics() override;

    Vec2 gravity() const;
    void setGravity(Vec2 g);

    /// One physics step: place, solve, write back, report contacts.
    void fixedStep(float dt) override;
    /// Brings bodies and shapes up to date with the objects' transforms now. Steps and queries do this
    /// themselves.
    void syncTransforms();

    // Queries (the free functions in `physics::` reach these)
    std::vector<Collider*> collidersAt(Vec2 world);
    std::optional<physics::RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance, bool hitTriggers);
    std::vector<Collider*> overlapCircle(Vec2 center, float radius, bool hitTriggers);

    /// The physics of the running engine, or null when it has none.
    static Physics* current();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
