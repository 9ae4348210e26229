#pragma once
/// The physics system's own state around the physics library. Only the physics folder includes it.

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/scene/ref.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }
inline constexpr float degreesPerRadian = 57.29577951308232f;

struct Physics::Impl {
    /// A collider as the physics world holds it.
    struct ColliderState {
        b2Body* ownBody = nullptr;  ///< a static body of its own, while no Body carries it
        b2Body* attached = nullptr; ///< the body its fixtures are on
        std::vector<b2Fixture*> fixtures;
        ColliderShape shape;
        Affine placement; ///< from the collider's object to the body's frame
        bool trigger = false;
        float density = 1;
    };
    struct BodyState {
        b2Body* body = nullptr;
        Vec2 lastPosition{0, 0}; ///< the object's place when physics last saw or wrote it
        float lastRotation = 0;
        bool massDirty = true;
        b2Vec2 velocityBeforeMove{0, 0};
        float angularBeforeMove = 0;
        bool moving = false;
    };
    struct JointState {
        b2RevoluteJoint* joint = nullptr;
        Body* connected = nullptr;
    };
    /// Two colliders in contact, the one with the smaller id first.
    using PairKey = std::pair<std::uint64_t, std::uint64_t>;
    struct Pair {
        Ref<Collider> a, b;
    };
    enum class Event { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct Pending {
        Event event;
        PairKey key;
        Pair pair;
    };

    Impl();

    // Membership, from the components' onEnable and onDisable
    void add(Collider& c);
    void remove(Collider& c);
    void add(Body& b);
    void remove(Body& b);
    void add(HingeJoint& j);
    void remove(HingeJoint& j);

    // Keeping the library's world in step with the objects
    void sync();
    void syncBody(Body& b, BodyState& s);
    void syncCollider(Collider& c, ColliderState& s);
    void syncJoint(HingeJoint& j, JointState& s);
    void buildFixtures(Collider& c, ColliderState& s, b2Body* onto);
    void dropFixtures(ColliderState& s);
    void destroyBody(b2Body* body);
    void updateMass(Body& b, BodyState& s);
    Body* ownerOf(const Collider& c) const;

    // Contacts
    void findContacts();
    void deliver(std::vector<Pending>& events);
    void send(Event e, Collider& self, Collider& other);
    static PairKey keyOf(const Collider& a, const Collider& b);

    b2World world;
    b2Body* ground = nullptr;
    std::vector<Collider*> colliders; ///< in the order they joined
    std::unordered_map<const Collider*, ColliderState> colliderStates;
    std::vector<Body*> bodies;
    std::unordered_map<const Body*, BodyState> bodyStates;
    std::vector<HingeJoint*> joints;
    std::unordered_map<const HingeJoint*, JointState> jointStates;
    std::map<PairKey, Pair> triggers;
    std::map<PairKey, Pair> collisions;
    float stepLength = 0.02f;
};

} // namespace engine
