// Bézier formulas and the object that travels a curve of control points.
#include "engine/engine.h"
#include "shell/bezier.h"
#include "shell/line.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST(ShellCurves, BinomialCoefficients) {
    struct Case {
        int n, k;
        float value;
    };
    for (Case c : {Case{5, 2, 10}, {5, 6, 0}, {5, -1, 0}, {0, 0, 1}, {6, 3, 20}, {10, 10, 1}})
        EXPECT_FLOAT_EQ(Bezier::BinomialCoefficient(c.n, c.k), c.value) << c.n << " " << c.k;
}

TEST(ShellCurves, FixedFormsAgreeWithTheGeneralCurve) {
    Vec3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 1}, p3{4, 0, 0};
    for (float t : {0.0f, 0.3f, 0.5f, 1.0f}) {
        expectNear(Bezier::GetPoint(p0, p1, p2, p3, t), Bezier::GetPointOnBezierCurve({p0, p1, p2, p3}, t));
        expectNear(Bezier::CalculateBezierPoint(p0, p1, p2, t),
                   Bezier::CalculateBezierPoint({p0, p1, p2}, t));
    }
    // The cubic form clamps; the quadratic one runs on.
    expectNear(Bezier::GetPoint(p0, p1, p2, p3, 1.5f), p3);
    expectNear(Bezier::CalculateBezierPoint(Vec3{0, 0, 0}, Vec3{1, 0, 0}, Vec3{2, 0, 0}, 2), {4, 0, 0});
}

TEST(ShellCurves, DerivativeOffsetAndLength) {
    // A quadratic curve's derivative at t is 2((1-t)(P1-P0) + t(P2-P1)).
    Bezier::Points arc{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
    expectNear(Bezier::GetFirstDerivative(arc, 0), {2, 2, 0});
    expectNear(Bezier::GetFirstDerivative(arc, 0.5f), {2, 0, 0});
    // Left of travel towards +x is +y.
    expectNear(Bezier::GetParallelPoint(arc, 0.5f, 2), {1, 2.5f, 0});
    // Where the curve stands still the offset point is the curve point.
    Bezier::Points still{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}};
    expectNear(Bezier::GetParallelPoint(still, 0.3f, 5), {1, 1, 0});

    Bezier::Points straight{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    for (int segments : {1, 2, 7, 50})
        EXPECT_NEAR(Bezier::CalculateBezierCurveLength(straight, segments), std::sqrt(27.0f), 1e-4f)
            << segments;
    EXPECT_GT(Bezier::CalculateBezierCurveLength(arc, 20), 2.2f);
}

TEST(ShellCurves, TravellerGoesForthAndBackAlongTheCurve) {
    Engine engine;
    World& w = engine.world();
    w.addScene("Scene", [](Scene&) {});
    w.loadNow("Scene");
    auto& points = w.create("Points");
    points.addChild("P0").localPosition = {0, 0, 0};
    points.addChild("P1").localPosition = {2, 4, 0};
    points.addChild("P2").localPosition = {9, 9, 0};
    auto& end = w.create("End");
    end.localPosition = {4, 0, 0};
    auto& traveller = w.create("Bee");
    auto& line = w.create("Line").add<Line>();
    line.parentLine3 = points;
    line.lastPos = end;
    line.object3 = traveller;

    engine.step(1.0f / 60);
    EXPECT_EQ(line.countLine3, 4);
    expectNear(points.child(2).position(), {4, 0, 0});
    float highest = 0;
    bool reachedEnd = false;
    for (int i = 0; i < 110; ++i) {
        engine.step(0.011f);
        highest = std::max(highest, traveller.position().y);
        if (glm::length(traveller.position() - Vec3{4, 0, 0}) < 1e-4f) reachedEnd = true;
    }
    EXPECT_TRUE(reachedEnd);
    EXPECT_NEAR(highest, 2, 0.01f); // the top of the parabola through (2, 4)
    bool backAtStart = false;
    for (int i = 0; i < 110; ++i) {
        engine.step(0.011f);
        if (glm::length(traveller.position()) < 1e-4f) backAtStart = true;
    }
    EXPECT_TRUE(backAtStart);

    // A new control point is taken in at the next step.
    points.addChild("P3").localPosition = {0, 8, 0};
    engine.step(0.011f);
    EXPECT_EQ(line.countLine3, 5);
    EXPECT_TRUE(w.errors().entries.empty());
}
