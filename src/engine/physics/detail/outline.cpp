/*
 * Tests points against polygons and cuts polygons into convex pieces of limited size. convexParts
 * tidies its own copy of the points and makes it counter-clockwise, then returns it whole if it is
 * convex and small enough, or else clips triangles from it. isConvex and inTriangle depend on that
 * winding.
 */
#include "engine/physics/detail/outline.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {
// Positive when o, a, b turn left, negative when they turn right. It is also twice the triangle's
// signed area: (0,0), (2,0), (0,3) give 6.
float cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool isConvex(const std::vector<Vec2>& p) {
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        if (cross(p[i], p[(i + 1) % n], p[(i + 2) % n]) < 0) return false;
    return true;
}

bool inTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}
} // namespace

float signedArea2(const std::vector<Vec2>& points) {
    float sum = 0;
    for (std::size_t i = 0, n = points.size(); i < n; ++i) {
        Vec2 a = points[i], b = points[(i + 1) % n];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

bool insidePolygon(const std::vector<Vec2>& points, Vec2 p) {
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is tested too; with no
    // points the loop never runs.
    for (std::size_t i = 0, n = points.size(), j = n - 1; i < n; j = i++) {
        Vec2 a = points[i], b = points[j];
        if (std::fabs(cross(a, b, p)) < 1e-7f && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
            std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y))
            return true; // on an edge
        // Comparing y this way counts a corner shared by two edges once, and rules out a level
        // edge before the division by b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<std::vector<Vec2>> convexParts(std::vector<Vec2> points, int maxVertices, float minArea) {
    std::vector<std::vector<Vec2>> out;
    // Drop repeated and straight-through points, which add nothing and upset the tests below.
    auto tidy = [&] {
        bool changed = true;
        while (changed && points.size() >= 3) {
            changed = false;
            for (std::size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
                std::size_t n = points.size();
                Vec2 a = points[(i + n - 1) % n], b = points[i], c = points[(i + 1) % n];
                // The cross product over this span is b's distance from the line through a and c;
                // the small addend avoids dividing by zero when those two coincide.
                float span = glm::length(c - a) + 1e-12f;
                if (glm::length(b - a) < 1e-6f || std::fabs(cross(a, b, c)) / span < 1e-6f) {
                    points.erase(points.begin() + static_cast<long>(i));
                    changed = true;
                }
            }
        }
    };
    tidy();
    if (points.size() < 3) return out;
    float area2 = signedArea2(points);
    if (std::fabs(area2) * 0.5f < minArea) return out;
    if (area2 < 0) std::reverse(points.begin(), points.end());
    if (static_cast<int>(points.size()) <= maxVertices && isConvex(points)) {
        out.push_back(points);
        return out;
    }
    // Ear clipping: cut off one convex corner with nothing inside it at a time.
    std::vector<Vec2> rest = points;
    int guard = static_cast<int>(rest.size()) * static_cast<int>(rest.size());
    while (rest.size() > 3 && guard-- > 0) {
        std::size_t n = rest.size();
        bool cut = false;
        for (std::size_t i = 0; i < n; ++i) {
            Vec2 a = rest[(i + n - 1) % n], b = rest[i], c = rest[(i + 1) % n];
            // In a counter-clockwise outline, a corner that turns right or runs straight cannot be
            // an ear.
            if (cross(a, b, c) <= 0) continue;
            bool empty = true;
            for (std::size_t k = 0; k < n && empty; ++k) {
                if (k == i || k == (i + 1) % n || k == (i + n - 1) % n) continue;
                if (inTriangle(rest[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            // An ear below minArea is still clipped but not kept, so the outline goes on
            // shrinking.
            if (std::fabs(cross(a, b, c)) * 0.5f >= minArea) out.push_back({a, b, c});
            rest.erase(rest.begin() + static_cast<long>(i));
            cut = true;
            break;
        }
        if (!cut) break; // not a simple outline: keep what was found
    }
    if (rest.size() == 3 && std::fabs(cross(rest[0], rest[1], rest[2])) * 0.5f >= minArea)
        out.push_back(rest);
    return out;
}

} // namespace engine::detail
