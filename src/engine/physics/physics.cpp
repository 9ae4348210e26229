/*
 * Mirrors bodies, colliders and hinge joints into a Box2D world, steps that world, and carries the
 * results back to the objects. Components join lists in Impl, and sync later creates or updates
 * the library's counterparts from them. A fixed step syncs, applies forces and moves, steps,
 * writes positions back, then compares contacts with those of the step before to send events.
 * Raycasts and circle queries sync first, so they see objects where they stand now. Library
 * objects point back to their components through user data, so these links must be cleared before
 * either side goes away.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/outline.h"
#include "engine/physics/detail/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Whether the object or one of its parents is waiting to be destroyed.
bool dying(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (p->destroying()) return true;
    return false;
}

// Reads back the pointer that buildFixtures stored. Collider removal drops the fixtures first, so
// that the world does not keep a pointer to a collider that has left.
Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }

/// Wakes whatever rests on a body that is about to move or lose a shape, so nothing hangs in the air.
void wakeTouching(b2Body* body) {
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    for (b2ContactEdge* e = body->GetContactList(); e; e = e->next)
        if (e->other->GetType() == b2_dynamicBody) e->other->SetAwake(true);
}

b2BodyType typeOf(BodyType t) {
    switch (t) {
    case BodyType::Dynamic:
        return b2_dynamicBody;
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        break;
    }
    return b2_staticBody;
}

// Placements are worked out anew through an inverse at each sync, so rounding can differ slightly.
// Without the tolerance, that noise would rebuild fixtures that have not changed.
bool samePlacement(const Affine& x, const Affine& y) {
    auto near = [](float p, float q) { return std::fabs(p - q) <= 1e-6f; };
    return near(x.a, y.a) && near(x.b, y.b) && near(x.c, y.c) && near(x.d, y.d) && near(x.tx, y.tx) &&
           near(x.ty, y.ty);
}

/// Points closer than the library's tolerance are one point to it: merge them first.
std::vector<b2Vec2> welded(const std::vector<Vec2>& points) {
    // The first of several close points is the one kept. The result may have fewer than three
    // points, which the caller has to check before making a polygon.
    std::vector<b2Vec2> out;
    for (Vec2 p : points) {
        bool near = false;
        for (const b2Vec2& q : out)
            near = near || b2DistanceSquared(toB2(p), q) < b2_linearSlop * b2_linearSlop;
        if (!near) out.push_back(toB2(p));
    }
    return out;
}

std::vector<Collider*> frontFirst(std::vector<Collider*> hits) {
    // A stable sort leaves colliders with equal z in the order they were gathered.
    std::stable_sort(hits.begin(), hits.end(), [](Collider* x, Collider* y) {
        return x->object().position().z < y->object().position().z;
    });
    return hits;
}

bool usable(const Collider& c) {
    return c.isActiveAndEnabled() && c.object().activeInHierarchy() && !dying(c.object());
}

} // namespace

// ---- the system ------------------------------------------------------------------------------

Physics::Physics() : impl_(std::make_unique<Impl>()) {
    if (!hasEngine()) return;
    // Components that came to life before the system joins the engine.
    World& w = engineInstance().world();
    // Joining only lists a component; its library body, fixtures or joint come with the next sync.
    // One that has already joined is not listed twice.
    for (Body* b : w.findAllOfType<Body>())
        if (b->isActiveAndEnabled()) impl_->add(*b);
    for (Collider* c : w.findAllOfType<Collider>())
        if (c->isActiveAndEnabled()) impl_->add(*c);
    for (HingeJoint* j : w.findAllOfType<HingeJoint>())
        if (j->isActiveAndEnabled()) impl_->add(*j);
}

Physics::~Physics() = default;

Physics* Physics::current() { return hasEngine() ? engineInstance().find<Physics>() : nullptr; }

Vec2 Physics::gravity() const { return fromB2(impl_->world.GetGravity()); }
void Physics::setGravity(Vec2 g) {
    impl_->world.SetGravity(toB2(g));
    // The library does not apply gravity to sleeping bodies, so without this a resting body would
    // ignore the new value until something else woke it.
    for (b2Body* b = impl_->world.GetBodyList(); b; b = b->GetNext()) b->SetAwake(true);
}

void Physics::syncTransforms() { impl_->sync(); }

void Physics::fixedStep(float dt) {
    Impl& m = *impl_;
    m.stepLength = dt;
    // Bodies must exist and have their current mass before the impulses and forces below are
    // applied to them.
    m.sync();
    for (Body* b : m.bodies) {
        auto& s = m.bodyStates[b];
        if (!s.body) continue;
        if (b->impulse_ != Vec2{0, 0}) s.body->ApplyLinearImpulseToCenter(toB2(b->impulse_), true);
        if (b->force_ != Vec2{0, 0}) s.body->ApplyForceToCenter(toB2(b->force_), true);
        // Cleared even where the library ignores them, as it does on bodies that are not dynamic,
        // so a push asked for once acts in one step and does not pile up.
        b->impulse_ = b->force_ = {0, 0};
        if (b->type == BodyType::Kinematic && (b->movePosition_ || b->moveRotation_)) {
            // Arrive at the target at the end of this step, pushing dynamic bodies on the way.
            s.velocityBeforeMove = s.body->GetLinearVelocity();
            s.angularBeforeMove = s.body->GetAngularVelocity();
            s.moving = true;
            // The velocity is the way left divided by the step: from x = 1 to x = 1.5 in 0.02
            // seconds it is 25 units per second. Setting the transform instead would jump past
            // whatever lies between.
            if (b->movePosition_)
                s.body->SetLinearVelocity(toB2((*b->movePosition_ - fromB2(s.body->GetPosition())) / dt));
            if (b->moveRotation_)
                s.body->SetAngularVelocity((*b->moveRotation_ / degreesPerRadian - s.body->GetAngle()) / dt);
            s.body->SetAwake(true);
        }
        // A target lasts for one step, and one given to a body that is not kinematic is dropped
        // here unused.
        b->movePosition_.reset();
        b->moveRotation_.reset();
    }

    // Eight velocity and three position iterations: more of them make stacks and joints stiffer at
    // a higher cost.
    m.world.Step(dt, 8, 3);

    for (Body* b : m.bodies) {
        auto& s = m.bodyStates[b];
        if (!s.body || s.body->GetType() == b2_staticBody) continue;
        // The velocity used to reach the target was borrowed for this step. Unless the earlier one
        // is put back, the body would coast on past its target in the next step.
        if (s.moving) {
            s.body->SetLinearVelocity(s.velocityBeforeMove);
            s.body->SetAngularVelocity(s.angularBeforeMove);
            s.moving = false;
        } else if (!s.body->IsAwake()) {
            // A sleeping body has not moved, so its object keeps its transform and nothing is
            // written.
            continue;
        }
        Object& o = b->object();
        b2Vec2 p = s.body->GetPosition();
        o.setPosition({p.x, p.y, o.position().z});
        o.setRotation(s.body->GetAngle() * degreesPerRadian);
        // Read back from the object, not taken from the library, because passing through a
        // parent's transform can round the value. syncBody compares exactly, and a rounded
        // difference would look like a move made by hand.
        Vec3 now = o.position();
        s.lastPosition = {now.x, now.y};
        s.lastRotation = o.rotation();
    }
    m.findContacts();
}

// ---- queries ---------------------------------------------------------------------------------

std::vector<Collider*> Physics::collidersAt(Vec2 world) {
    // No sync is needed here, since containsPoint works from the objects' transforms and not from
    // the library's fixtures.
    std::vector<Collider*> hits;
    for (Collider* c : impl_->colliders)
        if (usable(*c) && c->containsPoint(world)) hits.push_back(c);
    return frontFirst(std::move(hits));
}

std::optional<physics::RaycastHit> Physics::raycast(Vec2 origin, Vec2 direction, float distance,
                                                    bool hitTriggers) {
    float len = glm::length(direction);
    // Written as negated comparisons so that NaN is turned away along with zero and negative
    // values. An endless ray is refused because its end point could not be computed.
    if (!(len > 1e-9f) || !(distance > 0) || !std::isfinite(distance)) return std::nullopt;
    impl_->sync();
    struct Nearest : b2RayCastCallback {
        bool triggers = false;
        std::optional<physics::RaycastHit> hit;
        float fraction = 1;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float frac) override {
            Collider* c = colliderOf(f);
            // Returning -1 tells the library to ignore this fixture and leave the ray at its
            // present length.
            if (!c || (c->isTrigger && !triggers)) return -1; // look past it
            if (frac <= fraction) {
                fraction = frac;
                hit = physics::RaycastHit{c, fromB2(point), fromB2(normal), 0};
            }
            // Fixtures are not reported in order of distance. Returning the fraction shortens the
            // ray to this hit, so that later reports can only be as near or nearer.
            return frac;
        }
    } nearest;
    nearest.triggers = hitTriggers;
    // Dividing by the length makes distance count in world units whatever the size of direction.
    // From (0, 0) along (0, 2) for 10, the ray ends at (0, 10), and a hit at fraction 0.25 is 2.5
    // away.
    Vec2 end = origin + direction / len * distance;
    impl_->world.RayCast(&nearest, toB2(origin), toB2(end));
    if (nearest.hit) nearest.hit->distance = nearest.fraction * distance;
    return nearest.hit;
}

std::vector<Collider*> Physics::overlapCircle(Vec2 center, float radius, bool hitTriggers) {
    impl_->sync();
    b2CircleShape circle;
    // A zero or negative radius becomes a tiny circle, so the query then acts much like a point
    // test.
    circle.m_radius = std::max(radius, 1e-4f);
    b2Transform at(toB2(center), b2Rot(0));
    b2AABB box;
    circle.ComputeAABB(&box, at, 0);
    struct Gather : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } gather;
    // The box query finds candidates only, because it compares bounding boxes; the exact test
    // against the circle follows below.
    impl_->world.QueryAABB(&gather, box);
    std::vector<Collider*> hits;
    for (b2Fixture* f : gather.found) {
        Collider* c = colliderOf(f);
        // A polygon collider may own several fixtures, one for each convex part, yet it is listed
        // once.
        if (!c || (c->isTrigger && !hitTriggers) || std::find(hits.begin(), hits.end(), c) != hits.end())
            continue;
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())) hits.push_back(c);
    }
    return frontFirst(std::move(hits));
}

namespace physics {

std::vector<Collider*> collidersAt(Vec2 world) {
    if (Physics* p = Physics::current()) return p->collidersAt(world);
    // Without a physics system, pick among the colliders of shown objects directly.
    std::vector<Collider*> hits;
    for (Collider* c : engine::world().findAllOfType<Collider>())
        if (usable(*c) && c->containsPoint(world)) hits.push_back(c);
    return frontFirst(std::move(hits));
}

std::optional<RaycastHit> raycast(Vec2 origin, Vec2 direction, float distance, bool hitTriggers) {
    if (Physics* p = Physics::current()) return p->raycast(origin, direction, distance, hitTriggers);
    return std::nullopt;
}

std::vector<Collider*> overlapCircle(Vec2 center, float radius, bool hitTriggers) {
    if (Physics* p = Physics::current()) return p->overlapCircle(center, radius, hitTriggers);
    return {};
}

} // namespace physics

// ---- membership ------------------------------------------------------------------------------

Physics::Impl::Impl() : world(toB2(Physics::defaultGravity)) {
    b2BodyDef def;
    // A static body at the origin with no rotation, so its local space is world space. Joints
    // without a connected body are pinned to it, and syncJoint relies on this when it uses a world
    // point as a local anchor.
    ground = world.CreateBody(&def);
}

namespace {
/// Colliders, bodies and joints each join the world once, in order, with a state of their own.
template <class T, class State>
void join(std::vector<T*>& list, std::unordered_map<const T*, State>& states, T& member) {
    // List and map change together: a member that already has a state is not listed again.
    if (states.emplace(&member, State{}).second) list.push_back(&member);
}
template <class T, class State>
void leave(std::vector<T*>& list, std::unordered_map<const T*, State>& states, T& member) {
    states.erase(&member);
    // The member has to be in the list, since erasing at end() is undefined. The remove methods
    // make sure of this by returning early when there is no state.
    list.erase(std::find(list.begin(), list.end(), &member));
}
} // namespace

void Physics::Impl::add(Collider& c) { join(colliders, colliderStates, c); }

void Physics::Impl::remove(Collider& c) {
    auto it = colliderStates.find(&c);
    if (it == colliderStates.end()) return;
    dropFixtures(it->second);
    if (it->second.ownBody) destroyBody(it->second.ownBody);
    leave(colliders, colliderStates, c);

    // Whatever it touched hears at once that it has gone.
    std::uint64_t id = c.anchor()->id;
    std::vector<Pending> exits;
    auto takeOut = [&](std::map<PairKey, Pair>& pairs, Event e) {
        for (auto p = pairs.begin(); p != pairs.end();) {
            if (p->first.first == id || p->first.second == id) {
                // The pair is copied before the erase, because the entry it comes from is gone
                // afterwards.
                exits.push_back({e, p->first, p->second});
                p = pairs.erase(p);
            } else {
                ++p;
            }
        }
    };
    takeOut(triggers, Event::TriggerExit);
    takeOut(collisions, Event::CollisionExit);
    // Delivered last, when the collider and its pairs have left every list, so handlers see the
    // finished state and the next findContacts does not report these exits again.
    deliver(exits);
}

void Physics::Impl::add(Body& b) { join(bodies, bodyStates, b); }

void Physics::Impl::remove(Body& b) {
    auto it = bodyStates.find(&b);
    if (it == bodyStates.end()) return;
    if (b2Body* body = it->second.body) {
        // The speed is kept in the component, converted to degrees for the turn, so that syncBody
        // can start a new library body with it if this one joins again.
        b.velocity_ = fromB2(body->GetLinearVelocity());
        b.angularVelocity_ = body->GetAngularVelocity() * degreesPerRadian;
        destroyBody(body);
    }
    leave(bodies, bodyStates, b);
}

void Physics::Impl::add(HingeJoint& j) { join(joints, jointStates, j); }

void Physics::Impl::remove(HingeJoint& j) {
    auto it = jointStates.find(&j);
    if (it == jointStates.end()) return;
    if (it->second.joint) world.DestroyJoint(it->second.joint);
    leave(joints, jointStates, j);
}

void Physics::Impl::destroyBody(b2Body* body) {
    // The library frees the body's shapes and joints with it: forget them first.
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
        auto it = colliderStates.find(colliderOf(f));
        if (it == colliderStates.end()) continue;
        it->second.fixtures.clear();
        it->second.attached = nullptr;
        if (it->second.ownBody == body) it->second.ownBody = nullptr;
    }
    // Destroying a joint unlinks it from the list being walked, so the joints are gathered first
    // and destroyed in a second pass.
    std::vector<b2Joint*> pins;
    for (b2JointEdge* e = body->GetJointList(); e; e = e->next) pins.push_back(e->joint);
    for (b2Joint* pin : pins) {
        auto* j = reinterpret_cast<HingeJoint*>(pin->GetUserData().pointer);
        // With its pointer cleared, the hinge stays listed, and syncJoint can make a new library
        // joint once both bodies exist.
        if (auto it = jointStates.find(j); it != jointStates.end()) it->second.joint = nullptr;
        world.DestroyJoint(pin);
    }
    // The contact list goes away with the body, so its neighbours must be woken while it can still
    // be read.
    wakeTouching(body);
    world.DestroyBody(body);
}

// ---- keeping in step with the objects ----------------------------------------------------------

void Physics::Impl::sync() {
    for (Body* b : bodies) syncBody(*b, bodyStates[b]);
    for (Collider* c : colliders) syncCollider(*c, colliderStates[c]);
    for (Body* b : bodies) updateMass(*b, bodyStates[b]);
    for (HingeJoint* j : joints) syncJoint(*j, jointStates[j]);
}

void Physics::Impl::syncBody(Body& b, BodyState& s) {
    Object& o = b.object();
    Vec3 p = o.position();
    Vec2 at{p.x, p.y};
    float turn = o.rotation();
    b2BodyType type = typeOf(b.type);
    if (!s.body) {
        b2BodyDef def;
        def.type = type;
        def.position = toB2(at);
        def.angle = turn / degreesPerRadian;
        def.linearVelocity = toB2(b.velocity_);
        def.angularVelocity = b.angularVelocity_ / degreesPerRadian;
        def.fixedRotation = b.fixedRotation;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&b);
        s.body = world.CreateBody(&def);
        s.massDirty = true;
    } else if (at != s.lastPosition || turn != s.lastRotation) {
        // Moved by its transform (dragged, tweened, or its parent moved): take it there.
        s.body->SetTransform(toB2(at), turn / degreesPerRadian);
        wakeTouching(s.body);
    }
    // Recorded exactly as read, so an object nobody moves compares equal at the next sync and its
    // body is left alone.
    s.lastPosition = at;
    s.lastRotation = turn;
    if (s.body->GetType() != type) {
        // Changing the type makes the library work out mass from the fixtures again, which
        // discards a mass set on the component. The flag has updateMass put it back.
        s.body->SetType(type);
        s.massDirty = true;
    }
    if (s.body->IsFixedRotation() != b.fixedRotation) {
        // This too resets the library's mass data, so the same flag is needed.
        s.body->SetFixedRotation(b.fixedRotation);
        s.massDirty = true;
    }
    if (s.body->GetGravityScale() != b.gravityScale) {
        s.body->SetGravityScale(b.gravityScale);
        s.body->SetAwake(true);
    }
    s.body->SetLinearDamping(b.linearDamping);
    s.body->SetAngularDamping(b.angularDamping);
}

// Walks up from the collider's own object, so the nearest body wins: a collider on a child without
// a body rides on its parent's. A body that has left the world has no state and is passed over,
// and the search goes on upward.
Body* Physics::Impl::ownerOf(const Collider& c) const {
    for (const Object* o = &c.object(); o; o = o->parent()) {
        for (auto& comp : o->components()) {
            auto* b = dynamic_cast<Body*>(comp.get());
            if (!b) continue;
            auto it = bodyStates.find(b);
            if (it != bodyStates.end() && it->second.body) return b;
        }
    }
    return nullptr;
}

void Physics::Impl::syncCollider(Collider& c, ColliderState& s) {
    Body* owner = ownerOf(c);
    b2Body* target = nullptr;
    const Object* frame = nullptr;
    if (owner) {
        if (s.ownBody) destroyBody(s.ownBody); // it now rides on a body
        target = bodyStates[owner].body;
        frame = &owner->object();
    } else {
        Vec3 p = c.object().position();
        float turn = c.object().rotation() / degreesPerRadian;
        if (!s.ownBody) {
            b2BodyDef def;
            def.position.Set(p.x, p.y);
            def.angle = turn;
            s.ownBody = world.CreateBody(&def);
        } else if (s.ownBody->GetPosition() != b2Vec2(p.x, p.y) || s.ownBody->GetAngle() != turn) {
            // Only the body moves. The fixtures are placed relative to it, so dragging a static
            // collider about needs no rebuild.
            s.ownBody->SetTransform({p.x, p.y}, turn);
            wakeTouching(s.ownBody);
        }
        target = s.ownBody;
        frame = &c.object();
    }
    Vec3 fp = frame->position();
    // Library bodies have a position and a rotation but no scale, so the scale is left in the
    // placement and goes into the fixtures. With the body's object at (10, 0) with scale 2, and
    // the collider on a child at local (1, 0), the child stands at (12, 0) and the placement is a
    // shift of (2, 0) with scale 2.
    Affine placement =
        Affine::trs({fp.x, fp.y, 0}, frame->rotation(), {1, 1, 1}).inverse() * c.object().worldMatrix();
    ColliderShape shape = c.shape();
    // A change to any of these replaces the fixtures as a whole. A collider just made, or one that
    // lost its body, has no attached body and so is built here too.
    if (s.attached != target || !(shape == s.shape) || !samePlacement(placement, s.placement) ||
        s.trigger != c.isTrigger || s.density != c.density) {
        dropFixtures(s);
        s.shape = std::move(shape);
        s.placement = placement;
        s.trigger = c.isTrigger;
        s.density = c.density;
        buildFixtures(c, s, target);
        return;
    }
    // Friction and bounciness can be set on existing fixtures, so changing them costs no rebuild.
    for (b2Fixture* f : s.fixtures) {
        f->SetFriction(c.friction);
        f->SetRestitution(c.bounciness);
    }
}

void Physics::Impl::buildFixtures(Collider& c, ColliderState& s, b2Body* onto) {
    // Set before the early returns below, so a shape too flat or too small for a fixture still
    // counts as built and is not tried again at each sync.
    s.attached = onto;
    const Affine& m = s.placement;
    if (std::fabs(m.determinant()) < 1e-12f) return; // flattened by a zero scale: no shape at all
    b2FixtureDef def;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.density = c.density;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    if (s.shape.kind == ColliderShape::Kind::Circle) {
        // The same rule as in Collider::shapeContains, so that point tests and contacts agree on
        // the circle's size.
        float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        b2CircleShape circle;
        Vec3 centre = m.apply({s.shape.center, 0});
        circle.m_p.Set(centre.x, centre.y);
        circle.m_radius = s.shape.radius * scale;
        // A radius at or below the library's tolerance gets no fixture, and the negated test
        // catches NaN as well.
        if (!(circle.m_radius > b2_linearSlop)) return;
        def.shape = &circle;
        // The library copies the shape, so a local one is enough.
        s.fixtures.push_back(onto->CreateFixture(&def));
    } else {
        std::vector<Vec2> placed;
        for (Vec2 p : s.shape.points) {
            Vec3 q = m.apply({p, 0});
            placed.push_back({q.x, q.y});
        }
        // Cutting comes after placing, so the area limit applies to the real size. A mirroring
        // scale reverses the winding, which convexParts turns back.
        for (auto& part : detail::convexParts(std::move(placed), b2_maxPolygonVertices, 1e-4f)) {
            std::vector<b2Vec2> points = welded(part);
            // Welding can leave a narrow part with two points or fewer, and the library cannot
            // make a polygon of that.
            if (points.size() < 3) continue;
            b2PolygonShape poly;
            poly.Set(points.data(), static_cast<int32>(points.size()));
            def.shape = &poly;
            s.fixtures.push_back(onto->CreateFixture(&def));
        }
    }
    // The pointer is null on a collider's own static body, which has no Body component and no mass
    // to update.
    if (auto* b = reinterpret_cast<Body*>(onto->GetUserData().pointer)) bodyStates[b].massDirty = true;
    // A resting body must be simulated again, because its new outline may no longer be held up.
    onto->SetAwake(onto->GetType() != b2_staticBody);
}

void Physics::Impl::dropFixtures(ColliderState& s) {
    if (!s.attached) return;
    // Destroying fixtures also ends their contacts, so the neighbours are woken while the contact
    // list still names them.
    if (!s.fixtures.empty()) wakeTouching(s.attached);
    for (b2Fixture* f : s.fixtures) s.attached->DestroyFixture(f);
    if (auto* b = reinterpret_cast<Body*>(s.attached->GetUserData().pointer))
        if (auto it = bodyStates.find(b); it != bodyStates.end()) it->second.massDirty = true;
    s.fixtures.clear();
    s.attached = nullptr;
}

void Physics::Impl::updateMass(Body& b, BodyState& s) {
    if (!s.body || !s.massDirty) return;
    s.massDirty = false;
    // Sums mass and inertia from the fixtures' densities, which is the final result when the
    // component sets no mass above zero.
    s.body->ResetMassData();
    if (b.mass > 0 && s.body->GetType() == b2_dynamicBody) {
        b2MassData md;
        s.body->GetMassData(&md);
        // Inertia grows in step with mass, so the shape keeps its way of turning. A 2 by 3 box of
        // density 1 has mass 6; setting 12 gives k = 2 and doubles the inertia. Without any mass
        // from fixtures, k stays 1 and avoids a division by zero.
        float k = md.mass > 0 ? b.mass / md.mass : 1;
        md.mass = b.mass;
        md.I *= k;
        s.body->SetMassData(&md);
    }
}

void Physics::Impl::syncJoint(HingeJoint& j, JointState& s) {
    auto bodyOf = [&](Body* b) -> b2Body* {
        if (!b) return nullptr;
        auto it = bodyStates.find(b);
        return it == bodyStates.end() ? nullptr : it->second.body;
    };
    b2Body* self = bodyOf(j.object().find<Body>());
    Body* other = j.connectedBody.tryGet();
    b2Body* otherBody = other ? bodyOf(other) : ground;
    // A joint cannot be moved to another body, so a new connection, or a body that is no longer
    // there, ends the old joint first.
    if (s.joint && (s.connected != other || !self || !otherBody)) {
        world.DestroyJoint(s.joint);
        s.joint = nullptr;
    }
    if (!self || !otherBody || self == otherBody) return;
    if (!s.joint) {
        b2RevoluteJointDef def;
        def.bodyA = otherBody;
        def.bodyB = self;
        // Anchors, collideConnected and the reference angle are read only when the joint is made;
        // the motor and limits below the block are refreshed at each sync.
        Vec3 pin = j.object().toWorld({j.anchor, 0});
        def.localAnchorB = self->GetLocalPoint({pin.x, pin.y});
        if (other) {
            Vec3 otherPin = other->object().toWorld({j.connectedAnchor, 0});
            def.localAnchorA = otherBody->GetLocalPoint({otherPin.x, otherPin.y});
        } else {
            def.localAnchorA = toB2(j.connectedAnchor);
        }
        // Makes the present pose count as angle 0. A body at 30 degrees pinned to the ground
        // stores 30, and when it reaches 75 the joint reports 45.
        def.referenceAngle = self->GetAngle() - otherBody->GetAngle();
        def.collideConnected = j.collideConnected;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&j);
        s.joint = static_cast<b2RevoluteJoint*>(world.CreateJoint(&def));
        s.connected = other;
    }
    s.joint->EnableMotor(j.useMotor);
    s.joint->SetMotorSpeed(j.motorSpeed / degreesPerRadian);
    s.joint->SetMaxMotorTorque(j.maxMotorTorque);
    s.joint->EnableLimit(j.useLimits);
    // The library requires lower to be no greater than upper, so limits given as 45 and -45 are
    // put in order as -45 and 45.
    float lo = std::min(j.lowerAngle, j.upperAngle), hi = std::max(j.lowerAngle, j.upperAngle);
    s.joint->SetLimits(lo / degreesPerRadian, hi / degreesPerRadian);
}

// ---- contacts --------------------------------------------------------------------------------

Physics::Impl::PairKey Physics::Impl::keyOf(const Collider& a, const Collider& b) {
    std::uint64_t x = a.anchor()->id, y = b.anchor()->id;
    // Putting the smaller id first gives both orders the same key: ids 7 and 3 make {3, 7} either
    // way.
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

void Physics::Impl::findContacts() {
    auto ordered = [](Collider& a, Collider& b) {
        return a.anchor()->id < b.anchor()->id ? Pair{Ref<Collider>(a), Ref<Collider>(b)}
                                               : Pair{Ref<Collider>(b), Ref<Collider>(a)};
    };

    // Overlaps of triggers, tested here because the library skips pairs that cannot move.
    std::map<PairKey, Pair> overlapping;
    struct Gather : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            found.push_back(f);
            return true;
        }
    } gather;
    for (Collider* c : colliders) {
        if (!c->isTrigger) continue;
        for (b2Fixture* f : colliderStates[c].fixtures) {
            const b2Transform& xf = f->GetBody()->GetTransform();
            b2AABB box;
            f->GetShape()->ComputeAABB(&box, xf, 0);
            gather.found.clear();
            world.QueryAABB(&gather, box);
            for (b2Fixture* g : gather.found) {
                Collider* o = colliderOf(g);
                // Colliders on the same body or the same object do not trigger each other, and
                // neither does a collider with its own parts.
                if (!o || o == c || g->GetBody() == f->GetBody() || &o->object() == &c->object()) continue;
                PairKey key = keyOf(*c, *o);
                // Two triggers find each other from both sides, and colliders of several parts
                // meet more than once; a pair already found skips the exact test.
                if (overlapping.count(key)) continue;
                if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, xf, g->GetBody()->GetTransform()))
                    overlapping.emplace(key, ordered(*c, *o));
            }
        }
    }

    // Solid contacts, as the library found them.
    std::map<PairKey, Pair> touching;
    for (b2Contact* k = world.GetContactList(); k; k = k->GetNext()) {
        // The library keeps a contact as soon as two bounding boxes overlap, so its presence alone
        // does not mean that the shapes touch.
        if (!k->IsTouching() || !k->IsEnabled()) continue;
        b2Fixture* fa = k->GetFixtureA();
        b2Fixture* fb = k->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider* a = colliderOf(fa);
        Collider* b = colliderOf(fb);
        if (!a || !b || a == b) continue;
        // When several parts of the same two colliders touch, emplace keeps the first entry, so
        // they count as one collision.
        touching.emplace(keyOf(*a, *b), ordered(*a, *b));
    }

    std::vector<Pending> events;
    auto compare = [&](const std::map<PairKey, Pair>& before, const std::map<PairKey, Pair>& now, Event enter,
                       const Event* stay, Event exit) {
        // Pairs present only before have ended, pairs present only now have begun, and pairs in
        // both stay. Before {A, B} and now {B, C} give exit A, enter C and stay B, in that order,
        // so the step that enters sends no stay.
        for (auto& [key, pair] : before)
            if (!now.count(key)) events.push_back({exit, key, pair});
        for (auto& [key, pair] : now)
            if (!before.count(key)) events.push_back({enter, key, pair});
        if (stay)
            for (auto& [key, pair] : now)
                if (before.count(key)) events.push_back({*stay, key, pair});
    };
    const Event stay = Event::TriggerStay;
    compare(triggers, overlapping, Event::TriggerEnter, &stay, Event::TriggerExit);
    // The null pointer stands for no stay event, so lasting collisions are silent between enter
    // and exit.
    compare(collisions, touching, Event::CollisionEnter, nullptr, Event::CollisionExit);
    // The new maps are in place before any handler runs, because deliver checks them and a handler
    // that disables a collider makes remove edit them.
    triggers = std::move(overlapping);
    collisions = std::move(touching);
    deliver(events);
}

void Physics::Impl::deliver(std::vector<Pending>& events) {
    for (Pending& p : events) {
        // Handlers run between events and may end contacts: an enter or stay goes out only while
        // its pair still stands.
        auto stillThere = [&] {
            if (!p.pair.a || !p.pair.b) return false;
            switch (p.event) {
            case Event::TriggerEnter:
            case Event::TriggerStay:
                return triggers.count(p.key) > 0;
            case Event::CollisionEnter:
                return collisions.count(p.key) > 0;
            default:
                // Exits are not looked up, since their pair has already left the maps; they need
                // only both colliders to be alive.
                return true;
            }
        };
        if (!stillThere()) continue;
        send(p.event, *p.pair.a, *p.pair.b);
        // The first side's handlers may have disabled or destroyed either collider, so the check
        // is made again before the second side hears.
        if (!stillThere()) continue;
        send(p.event, *p.pair.b, *p.pair.a);
    }
}

void Physics::Impl::send(Event e, Collider& self, Collider& other) {
    Object& o = self.object();
    if (!o.activeInHierarchy() || dying(o)) return;
    // Handlers may add or remove components while this runs, so the loop goes over its own list of
    // references instead of the object's.
    std::vector<Ref<Component>> receivers;
    for (auto& c : o.components()) receivers.emplace_back(c.get());
    Ref<Collider> otherRef(other);
    // Indexed by the value of Event, so the names must stay in the order in which the enum
    // declares them.
    static constexpr const char* names[] = {"onTriggerEnter", "onTriggerStay", "onTriggerExit",
                                            "onCollisionEnter", "onCollisionExit"};
    for (auto& r : receivers) {
        Component* c = r.tryGet();
        // Checked for each receiver, because an earlier one may have disabled this component or
        // destroyed the other collider.
        if (!c || !c->isActiveAndEnabled() || !otherRef) continue;
        o.world().guarded(names[static_cast<int>(e)], c, [&] {
            switch (e) {
            case Event::TriggerEnter:
                c->onTriggerEnter(other);
                break;
            case Event::TriggerStay:
                c->onTriggerStay(other);
                break;
            case Event::TriggerExit:
                c->onTriggerExit(other);
                break;
            case Event::CollisionEnter:
                c->onCollisionEnter(other);
                break;
            case Event::CollisionExit:
                c->onCollisionExit(other);
                break;
            }
        });
    }
}

} // namespace engine
