#include "engine/render/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Counter-clockwise triangle; points on an edge count as inside, so that no ear hides one.
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

constexpr float pi = 3.14159265358979f;

} // namespace

std::vector<int> triangulate(std::span<const Vec2> points) {
    std::vector<int> out;
    const int n = static_cast<int>(points.size());
    if (n < 3) return out;
    double area = 0;
    for (int i = 0; i < n; ++i)
        area += cross(points[static_cast<std::size_t>(i)], points[static_cast<std::size_t>((i + 1) % n)]);
    std::vector<int> ring(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) ring[static_cast<std::size_t>(i)] = area >= 0 ? i : n - 1 - i;
    auto at = [&](int k) { return points[static_cast<std::size_t>(ring[static_cast<std::size_t>(k)])]; };

    out.reserve(static_cast<std::size_t>(n - 2) * 3);
    while (ring.size() > 3) {
        const int m = static_cast<int>(ring.size());
        bool cut = false;
        for (int k = 0; k < m && !cut; ++k) {
            int kp = (k + m - 1) % m, kn = (k + 1) % m;
            Vec2 a = at(kp), b = at(k), c = at(kn);
            float turn = cross(b - a, c - b);
            if (std::fabs(turn) <= 1e-12f) {
                // A point on the line between its neighbours (or a repeat) adds nothing.
                ring.erase(ring.begin() + k);
                cut = true;
                break;
            }
            if (turn < 0) continue; // a reflex corner is no ear
            bool empty = true;
            for (int j = 0; j < m && empty; ++j) {
                if (j == kp || j == k || j == kn) continue;
                Vec2 p = at(j);
                if (p == a || p == b || p == c) continue;
                if (insideTriangle(p, a, b, c)) empty = false;
            }
            if (!empty) continue;
            out.insert(out.end(), {ring[static_cast<std::size_t>(kp)], ring[static_cast<std::size_t>(k)],
                                   ring[static_cast<std::size_t>(kn)]});
            ring.erase(ring.begin() + k);
            cut = true;
        }
        if (!cut) {
            // No ear: the outline crosses itself. Cover the rest as a fan rather than loop forever.
            for (int k = 1; k + 1 < m; ++k)
                out.insert(out.end(), {ring[0], ring[static_cast<std::size_t>(k)],
                                       ring[static_cast<std::size_t>(k + 1)]});
            return out;
        }
    }
    if (ring.size() == 3 && std::fabs(cross(at(1) - at(0), at(2) - at(1))) > 1e-12f)
        out.insert(out.end(), ring.begin(), ring.end());
    return out;
}

Mesh cutToCells(std::span<const Vec2> positions, std::span<const int> indices, Vec2 cell) {
    Mesh mesh;
    if (!(cell.x > 0) || !(cell.y > 0)) return mesh;
    constexpr int maxCells = 1 << 16;
    int cellsUsed = 0;
    std::vector<Vec2> poly, next;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        Vec2 tri[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            int i = indices[t + static_cast<std::size_t>(k)];
            if (i < 0 || i >= static_cast<int>(positions.size()))
                ok = false;
            else
                tri[k] = positions[static_cast<std::size_t>(i)];
        }
        if (!ok) continue;
        Vec2 lo = glm::min(tri[0], glm::min(tri[1], tri[2])), hi = glm::max(tri[0], glm::max(tri[1], tri[2]));
        int i0 = static_cast<int>(std::floor(lo.x / cell.x)), i1 = static_cast<int>(std::ceil(hi.x / cell.x));
        int j0 = static_cast<int>(std::floor(lo.y / cell.y)), j1 = static_cast<int>(std::ceil(hi.y / cell.y));
        for (int j = j0; j < j1; ++j) {
            for (int i = i0; i < i1; ++i) {
                if (++cellsUsed > maxCells) return mesh;
                float x0 = i * cell.x, x1 = x0 + cell.x, y0 = j * cell.y, y1 = y0 + cell.y;
                poly.assign(tri, tri + 3);
                // Clip against the cell's four sides in turn.
                for (int side = 0; side < 4 && poly.size() >= 3; ++side) {
                    auto value = [&](Vec2 p) {
                        switch (side) {
                        case 0:
                            return p.x - x0;
                        case 1:
                            return x1 - p.x;
                        case 2:
                            return p.y - y0;
                        default:
                            return y1 - p.y;
                        }
                    };
                    next.clear();
                    for (std::size_t k = 0; k < poly.size(); ++k) {
                        Vec2 p = poly[k], q = poly[(k + 1) % poly.size()];
                        float vp = value(p), vq = value(q);
                        if (vp >= 0) next.push_back(p);
                        if ((vp >= 0) != (vq >= 0)) next.push_back(p + (q - p) * (vp / (vp - vq)));
                    }
                    poly.swap(next);
                }
                if (poly.size() < 3) continue;
                int base = static_cast<int>(mesh.positions.size());
                for (Vec2 p : poly) {
                    mesh.positions.push_back(p);
                    mesh.uvs.push_back({std::clamp((p.x - x0) / cell.x, 0.0f, 1.0f),
                                        std::clamp(1 - (p.y - y0) / cell.y, 0.0f, 1.0f)});
                }
                for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k)
                    mesh.indices.insert(mesh.indices.end(), {base, base + k, base + k + 1});
            }
        }
    }
    return mesh;
}

void strokePolyline(std::span<const Vec2> input, const Stroke& stroke, std::vector<Vertex>& vertices,
                    std::vector<int>& indices) {
    if (!(stroke.width > 0)) return;
    // Drop repeated points: they have no direction.
    thread_local std::vector<Vec2> pts;
    pts.clear();
    for (Vec2 p : input)
        if (pts.empty() || glm::length(p - pts.back()) > 1e-4f) pts.push_back(p);
    bool loop = stroke.loop && pts.size() > 2;
    if (loop && glm::length(pts.front() - pts.back()) <= 1e-4f) pts.pop_back();
    const std::size_t n = pts.size();
    if (n < 2) return;
    const float r = stroke.width / 2;
    const Color c = stroke.color;
    auto vertex = [&](Vec2 p) {
        vertices.push_back({p, c, {0, 0}});
        return static_cast<int>(vertices.size() - 1);
    };
    auto perp = [](Vec2 d) { return Vec2{-d.y, d.x}; };
    // A pie slice about `centre` from direction `from` to `to`, the short way round.
    auto fan = [&](Vec2 centre, Vec2 from, Vec2 to) {
        float a0 = std::atan2(from.y, from.x), a1 = std::atan2(to.y, to.x);
        float sweep = a1 - a0;
        while (sweep > pi) sweep -= 2 * pi;
        while (sweep < -pi) sweep += 2 * pi;
        int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (pi / 8))));
        int mid = vertex(centre);
        int prev = vertex(centre + from * r);
        for (int s = 1; s <= steps; ++s) {
            float a = a0 + sweep * static_cast<float>(s) / static_cast<float>(steps);
            int cur = vertex(centre + Vec2{std::cos(a), std::sin(a)} * r);
            indices.insert(indices.end(), {mid, prev, cur});
            prev = cur;
        }
    };

    std::size_t segments = loop ? n : n - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        Vec2 a = pts[s], b = pts[(s + 1) % n];
        Vec2 off = perp(glm::normalize(b - a)) * r;
        int i0 = vertex(a + off), i1 = vertex(b + off), i2 = vertex(b - off), i3 = vertex(a - off);
        indices.insert(indices.end(), {i0, i1, i2, i0, i2, i3});
    }
    // Joins: fill the outer wedge between neighbouring segments.
    for (std::size_t k = loop ? 0 : 1; k < (loop ? n : n - 1); ++k) {
        Vec2 p = pts[k], before = pts[(k + n - 1) % n], after = pts[(k + 1) % n];
        Vec2 d0 = glm::normalize(p - before), d1 = glm::normalize(after - p);
        float turn = cross(d0, d1);
        if (std::fabs(turn) < 1e-4f && glm::dot(d0, d1) > 0) continue; // straight on
        float side = turn > 0 ? -1.0f : 1.0f;
        fan(p, perp(d0) * side, perp(d1) * side);
    }
    if (!loop && stroke.roundEnds) {
        Vec2 d0 = glm::normalize(pts[1] - pts[0]), d1 = glm::normalize(pts[n - 1] - pts[n - 2]);
        fan(pts[0], perp(d0), -d0);
        fan(pts[0], -d0, -perp(d0));
        fan(pts[n - 1], perp(d1), d1);
        fan(pts[n - 1], d1, -perp(d1));
    }
}

} // namespace engine::render
