#pragma once
/// Bézier-curve formulas on 3-D points: curves of any number of control points by Bernstein
/// polynomials, the fixed quadratic and cubic forms, the first derivative, a point beside the curve
/// and an approximate length.

#include "engine/scene/math.h"

#include <vector>

class Bezier {
public:
    Bezier() = delete;
    using Points = std::vector<engine::Vec3>;

    // Polynomials
    /// n over k in floating point; 0 when k lies outside 0..n.
    static float BinomialCoefficient(int n, int k);
    static float Bernstein(int n, int i, float t);
    static float BernsteinDerivative(int n, int i, float t);

    // Points on a curve
    /// The curve through all the control points at `t` (not clamped); the origin for no points.
    static engine::Vec3 GetPointOnBezierCurve(const Points& controlPoints, float t);
    static engine::Vec3 CalculateBezierPoint(const Points& controlPoints, float t);
    /// The quadratic curve at `t`, not clamped.
    static engine::Vec3 CalculateBezierPoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, float t);
    /// The cubic curve at `t` clamped to 0..1.
    static engine::Vec3 GetPoint(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float t);

    // Direction, offset and length
    static engine::Vec3 GetFirstDerivative(const Points& controlPoints, float t);
    /// The point `distance` to the left of the direction of travel, in the x-y plane; the curve point
    /// itself where the curve does not move.
    static engine::Vec3 GetParallelPoint(const Points& controlPoints, float t, float distance);
    /// The length of the curve drawn as `segments` straight segments.
    static float CalculateBezierCurveLength(const Points& controlPoints, int segments);
};
