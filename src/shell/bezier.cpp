/*
 * Evaluates Bézier curves as weighted sums of their control points. The general form takes its
 * weights from Bernstein, which rests on BinomialCoefficient, and the derivative does the same one
 * degree lower. The parallel point and the length are built on those results. Everything is
 * computed from the arguments alone, with no shared state.
 */
#include "shell/bezier.h"

#include <glm/geometric.hpp>

#include <cmath>

using engine::Vec3;

float Bezier::BinomialCoefficient(int n, int k) {
    if (k < 0 || k > n) return 0;
    if (k == 0 || k == n) return 1;
    float result = 1;
    // Multiplies the top k factors of n!, then divides by k!: for n 5 and k 2 that is 4 * 5 = 20,
    // then 20 / 2 = 10.
    for (int i = n - k + 1; i <= n; ++i) result *= static_cast<float>(i);
    for (int i = 1; i <= k; ++i) result /= static_cast<float>(i);
    return result;
}

float Bezier::Bernstein(int n, int i, float t) {
    // At t = 0 the first weight is still 1, because std::pow(0, 0) is 1, so the curve begins
    // exactly on its first control point.
    return BinomialCoefficient(n, i) * std::pow(1 - t, static_cast<float>(n - i)) *
           std::pow(t, static_cast<float>(i));
}

float Bezier::BernsteinDerivative(int n, int i, float t) {
    // This is the plain basis of degree n - 1; the factor n is applied once, in
    // GetFirstDerivative.
    return BinomialCoefficient(n - 1, i) * std::pow(1 - t, static_cast<float>(n - i - 1)) *
           std::pow(t, static_cast<float>(i));
}

Vec3 Bezier::GetPointOnBezierCurve(const Points& controlPoints, float t) {
    int n = static_cast<int>(controlPoints.size()) - 1;
    Vec3 sum{0, 0, 0};
    for (int i = 0; i <= n; ++i) sum += Bernstein(n, i, t) * controlPoints[i];
    return sum;
}

Vec3 Bezier::CalculateBezierPoint(const Points& controlPoints, float t) {
    return GetPointOnBezierCurve(controlPoints, t);
}

Vec3 Bezier::CalculateBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

Vec3 Bezier::GetPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    t = engine::clamp01(t);
    float u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 Bezier::GetFirstDerivative(const Points& controlPoints, float t) {
    int n = static_cast<int>(controlPoints.size()) - 1;
    Vec3 sum{0, 0, 0};
    // With fewer than two points there are no differences to add, and the result is the zero
    // vector.
    for (int i = 0; i < n; ++i)
        sum += BernsteinDerivative(n, i, t) * (controlPoints[i + 1] - controlPoints[i]);
    return static_cast<float>(std::max(n, 0)) * sum;
}

Vec3 Bezier::GetParallelPoint(const Points& controlPoints, float t, float distance) {
    Vec3 p = GetPointOnBezierCurve(controlPoints, t);
    Vec3 d = GetFirstDerivative(controlPoints, t);
    float length = glm::length(d);
    Vec3 u = length > 0.00001f ? d / length : Vec3{0, 0, 0};
    // Turns the unit direction a quarter turn anticlockwise: travel along +x with distance 2 moves
    // the point by +2 in y.
    return {p.x - u.y * distance, p.y + u.x * distance, p.z};
}

float Bezier::CalculateBezierCurveLength(const Points& controlPoints, int segments) {
    if (controlPoints.empty()) return 0;
    float length = 0;
    Vec3 previous = controlPoints[0];
    // Chords cut corners, so the sum approaches the true length from below as segments grow; a
    // count below 1 gives 0.
    for (int i = 1; i <= segments; ++i) {
        Vec3 next =
            GetPointOnBezierCurve(controlPoints, static_cast<float>(i) / static_cast<float>(segments));
        length += glm::length(next - previous);
        previous = next;
    }
    return length;
}
