#pragma once
/// Plane geometry for collider outlines: point tests and cutting outlines into convex parts.

#include "engine/scene/math.h"

#include <vector>

namespace engine::detail {

/// Twice the signed area: positive when the points go counter-clockwise.
float signedArea2(const std::vector<Vec2>& points);
/// Whether `p` lies inside the simple polygon (even-odd rule, edges included).
bool insidePolygon(const std::vector<Vec2>& points, Vec2 p);
/// Convex parts of at most `maxVertices` points covering the simple polygon; thin or empty
/// outlines give no parts.
std::vector<std::vector<Vec2>> convexParts(std::vector<Vec2> points, int maxVertices, float minArea);

} // namespace engine::detail
