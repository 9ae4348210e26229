// Contacts, joints, forces and picking in the physics world, stepped frame by frame.
#include "engine/engine.h"
#include "engine/physics/body.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/polygon_collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace engine;

namespace {

/// Writes every contact its object hears into a shared journal: "Zone enter Mover".
struct Listener : Component {
    std::vector<std::string>* journal = nullptr;
    void note(const char* what, Collider& other) {
        if (journal) journal->push_back(object().name + " " + what + " " + other.object().name);
    }
    void onTriggerEnter(Collider& o) override { note("enter", o); }
    void onTriggerStay(Collider& o) override { note("stay", o); }
    void onTriggerExit(Collider& o) override { note("exit", o); }
    void onCollisionEnter(Collider& o) override { note("hit", o); }
    void onCollisionExit(Collider& o) override { note("part", o); }
};

struct Sim {
    Engine engine;
    World& w = engine.world();
    Physics& physics = engine.add<Physics>();
    std::vector<std::string> journal;

    /// One frame of exactly one physics step.
    void run(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.step(Time::fixedDeltaTime);
    }
    Object& box(const std::string& name, Vec2 at, Vec2 size, bool trigger) {
        Object& o = w.create(name);
        o.localPosition = {at, 0};
        auto& c = o.add<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        o.add<Listener>().journal = &journal;
        return o;
    }
    std::vector<std::string> take() { return std::exchange(journal, {}); }
};

using Lines = std::vector<std::string>;

enum class Mover { Plain, StaticBody, Kinematic, Dynamic };

class EnginePhysicsTriggers : public ::testing::TestWithParam<Mover> {};

TEST_P(EnginePhysicsTriggers, ReportEnterStayExitForObjectsMovedByTheirTransform) {
    Sim s;
    s.box("Zone", {0, 0}, {1, 1}, true);
    Object& mover = s.box("Mover", {10, 0}, {1, 1}, false);
    if (GetParam() != Mover::Plain) {
        auto& b = mover.add<Body>();
        b.type = GetParam() == Mover::StaticBody  ? BodyType::Static
                 : GetParam() == Mover::Kinematic ? BodyType::Kinematic
                                                  : BodyType::Dynamic;
        b.gravityScale = 0;
    }
    s.run(2);
    EXPECT_TRUE(s.take().empty());

    // Scaled three times, the mover's box reaches the zone from 1.8 units away.
    mover.localScale = {3, 3, 1};
    mover.localPosition = {1.8f, 0, 0};
    s.run();
    EXPECT_EQ(s.take(), (Lines{"Zone enter Mover", "Mover enter Zone"}));
    // Stays come every step, also once a resting body has gone to sleep.
    s.run(40);
    Lines stays = s.take();
    EXPECT_EQ(stays.size(), 80u);
    EXPECT_EQ(stays.back(), "Mover stay Zone");
    EXPECT_NEAR(mover.position().x, 1.8f, 1e-4f);

    mover.localPosition = {-4, 0, 0};
    s.run(2);
    EXPECT_EQ(s.take(), (Lines{"Zone exit Mover", "Mover exit Zone"}));
}

INSTANTIATE_TEST_SUITE_P(EnginePhysics, EnginePhysicsTriggers,
                         ::testing::Values(Mover::Plain, Mover::StaticBody, Mover::Kinematic,
                                           Mover::Dynamic));

enum class Leave { HideMover, DestroyMover, DisableMoverCollider, HideZone };

class EnginePhysicsLeaving : public ::testing::TestWithParam<Leave> {};

TEST_P(EnginePhysicsLeaving, SendsExitAtOnceAndOnlyOnce) {
    Sim s;
    Object& zone = s.box("Zone", {0, 0}, {1, 1}, true);
    Object& mover = s.box("Mover", {0.5f, 0}, {1, 1}, false);
    s.run(2);
    s.take();
    switch (GetParam()) {
    case Leave::HideMover:
        mover.setActive(false);
        break;
    case Leave::DestroyMover:
        mover.destroy();
        s.w.endOfFrame(); // destruction happens here, between steps
        break;
    case Leave::DisableMoverCollider:
        mover.get<BoxCollider>().setEnabled(false);
        break;
    case Leave::HideZone:
        zone.setActive(false);
        break;
    }
    // The side that is going hears nothing more; the other hears exit before any further step.
    Lines expected = GetParam() == Leave::HideZone               ? Lines{"Mover exit Zone"}
                     : GetParam() == Leave::DisableMoverCollider ? Lines{"Zone exit Mover", "Mover exit Zone"}
                                                                 : Lines{"Zone exit Mover"};
    EXPECT_EQ(s.take(), expected);
    s.run(3);
    EXPECT_TRUE(s.take().empty());
}

INSTANTIATE_TEST_SUITE_P(EnginePhysics, EnginePhysicsLeaving,
                         ::testing::Values(Leave::HideMover, Leave::DestroyMover, Leave::DisableMoverCollider,
                                           Leave::HideZone));

TEST(EnginePhysics, HandlersMayDestroyAndCreateBodiesDuringContacts) {
    // The floor swallows whatever lands on it and drops one new ball in its place.
    struct Swallower : Component {
        int swallowed = 0;
        void onCollisionEnter(Collider& other) override {
            ++swallowed;
            other.object().destroy();
            if (swallowed > 1) return;
            Object& ball = world().create("Ball2");
            ball.localPosition = {0, 2, 0};
            ball.add<Body>();
            ball.add<CircleCollider>().radius = 0.25f;
            other.object().get<CircleCollider>().setEnabled(false); // ends its contact while being reported
        }
    };
    Sim s;
    Object& floor = s.box("Floor", {0, -1}, {10, 1}, false);
    auto& swallower = floor.add<Swallower>();
    Object& ball = s.w.create("Ball");
    ball.localPosition = {0, 1, 0};
    ball.add<Body>();
    ball.add<CircleCollider>().radius = 0.25f;
    Ref<Object> first(ball);

    float startY = ball.position().y;
    s.run(5);
    EXPECT_LT(ball.position().y, startY) << "a falling body carries its object";
    s.run(150);
    EXPECT_FALSE(first);
    EXPECT_EQ(swallower.swallowed, 2);
    EXPECT_EQ(s.w.find("Ball2"), nullptr);
    EXPECT_EQ(s.take(), (Lines{"Floor hit Ball", "Floor part Ball", "Floor hit Ball2", "Floor part Ball2"}));
    EXPECT_TRUE(s.w.errors().entries.empty());
}

TEST(EnginePhysics, HingeHoldsAPendulumWithinItsLimits) {
    struct Case {
        bool limits;
        float lowestY; ///< the bob must reach below this, and never go further than `floorY`
        float floorY;
    };
    for (Case c : {Case{false, -1.9f, -2.05f}, Case{true, -0.9f, -1.1f}}) {
        Sim s;
        Object& bob = s.w.create("Bob");
        bob.localPosition = {2, 0, 0};
        bob.add<Body>();
        // A rod from the pin to the bob.
        auto& rod = bob.add<BoxCollider>();
        rod.size = {2, 0.2f};
        rod.offset = {-1, 0};
        bob.add<CircleCollider>().radius = 0.2f;
        auto& hinge = bob.add<HingeJoint>();
        hinge.anchor = {-2, 0};         // the pin, in the bob's own space...
        hinge.connectedAnchor = {0, 0}; // ...held at the world's origin
        hinge.useLimits = c.limits;
        hinge.lowerAngle = -30;
        hinge.upperAngle = 30;
        float lowest = 0, worstStretch = 0;
        for (int i = 0; i < 150; ++i) {
            s.run();
            Vec3 p = bob.position();
            lowest = std::min(lowest, p.y);
            worstStretch = std::max(worstStretch, std::fabs(glm::length(Vec2{p.x, p.y}) - 2));
        }
        EXPECT_LT(worstStretch, 0.05f) << "limits " << c.limits;
        EXPECT_LT(lowest, c.lowestY) << "limits " << c.limits;
        EXPECT_GT(lowest, c.floorY) << "limits " << c.limits;
        if (c.limits) {
            EXPECT_GE(hinge.angle(), -31.0f);
        }
    }
}

TEST(EnginePhysics, ForceLastsOneStepAndImpulseActsAtOnce) {
    Sim s;
    Object& o = s.w.create("Crate");
    auto& body = o.add<Body>();
    body.gravityScale = 0;
    body.mass = 2;
    o.add<BoxCollider>();
    s.run();
    EXPECT_FLOAT_EQ(body.currentMass(), 2);

    body.addForce({4, 0});
    s.engine.step(0.01f); // no physics step in this frame: the force waits
    EXPECT_FLOAT_EQ(body.velocity().x, 0);
    s.engine.step(0.01f);
    EXPECT_NEAR(body.velocity().x, 4.0f / 2 * 0.02f, 1e-5f);
    s.run(3);
    EXPECT_NEAR(body.velocity().x, 0.04f, 1e-5f);

    body.addImpulse({2, 0});
    EXPECT_NEAR(body.velocity().x, 1.04f, 1e-5f);
}

TEST(EnginePhysics, KinematicMoveArrivesInOneStepAndPushes) {
    Sim s;
    Object& paddle = s.w.create("Paddle");
    auto& body = paddle.add<Body>();
    body.type = BodyType::Kinematic;
    paddle.add<BoxCollider>();
    Object& crate = s.w.create("Crate");
    crate.localPosition = {1.2f, 0, 0};
    crate.add<Body>().gravityScale = 0;
    crate.add<BoxCollider>().size = {0.5f, 0.5f};
    s.run();
    body.moveTo({0.5f, 0}, 10);
    s.run();
    EXPECT_NEAR(paddle.position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(paddle.rotation(), 10, 1e-3f);
    EXPECT_NEAR(body.velocity().x, 0, 1e-6f) << "a move is not a lasting speed";
    s.run(5);
    EXPECT_NEAR(paddle.position().x, 0.5f, 1e-4f);
    EXPECT_GT(crate.position().x, 1.2f) << "the crate in the way was pushed";
}

TEST(EnginePhysics, CollidersAtListsShownEnabledShapesFrontFirst) {
    auto build = [](World& w) {
        auto place = [&](const char* name, float z) -> Object& {
            Object& o = w.create(name);
            o.localPosition = {0, 0, z};
            return o;
        };
        place("Middle", 0).add<BoxCollider>().size = {2, 1};
        place("Front", -1).add<CircleCollider>().radius = 0.3f;
        place("Back", 2).add<PolygonCollider>().points = {{-1, -1}, {1, -1}, {0, 1}};
        place("Hidden", -5).add<BoxCollider>();
        w.find("Hidden")->setActive(false);
        place("Off", -4).add<BoxCollider>().setEnabled(false);
        Object& flat = place("Flat", -3);
        flat.add<BoxCollider>();
        flat.localScale = {1, 0, 1};
        // Turned a quarter, a wide box becomes tall.
        Object& tall = place("Tall", 1);
        tall.localPosition = {5, 0, 1};
        tall.localRotation = 90;
        tall.add<BoxCollider>().size = {2, 0.5f};
    };
    auto names = [](const std::vector<Collider*>& hits) {
        Lines out;
        for (Collider* c : hits) out.push_back(c->object().name);
        return out;
    };
    for (bool withPhysics : {true, false}) {
        Engine engine;
        if (withPhysics) engine.add<Physics>();
        build(engine.world());
        engine.step(Time::fixedDeltaTime);
        EXPECT_EQ(names(physics::collidersAt({0, 0})), (Lines{"Front", "Middle", "Back"}));
        EXPECT_EQ(names(physics::collidersAt({0.9f, 0.4f})), (Lines{"Middle"}));
        EXPECT_EQ(names(physics::collidersAt({5, 0.9f})), (Lines{"Tall"}));
        EXPECT_TRUE(physics::collidersAt({5.9f, 0}).empty());
    }
}

TEST(EnginePhysics, RaycastFindsTheNearestSolidAndOverlapFindsAll) {
    Sim s;
    s.box("Near", {0, 0}, {2, 2}, false);
    s.box("Far", {4, 0}, {2, 2}, false);
    s.box("Mist", {-3, 0}, {1, 4}, true);
    auto hit = physics::raycast({-6, 0}, {2, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name, "Near");
    EXPECT_NEAR(hit->point.x, -1, 0.02f);
    EXPECT_NEAR(hit->distance, 5, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    auto mist = physics::raycast({-6, 0}, {1, 0}, 20, true);
    ASSERT_TRUE(mist);
    EXPECT_EQ(mist->collider->object().name, "Mist");
    EXPECT_FALSE(physics::raycast({-6, 0}, {1, 0}, 4));
    EXPECT_FALSE(physics::raycast({-6, 0}, {0, 0}, 4));

    std::vector<std::string> found;
    for (Collider* c : physics::overlapCircle({-1.8f, 0}, 1)) found.push_back(c->object().name);
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (Lines{"Mist", "Near"}));
}

} // namespace
