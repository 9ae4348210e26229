/*
 * Checks a shared mesh and derives its normals and bounds. Neither follows edits to the vertices
 * by itself, so callers recalculate after reshaping.
 */
#include "engine/render/triangle_mesh.h"

#include <algorithm>

namespace engine::render {

void TriangleMesh::clear() {
    vertices.clear();
    triangles.clear();
    colors.clear();
    uvs.clear();
    normals.clear();
    boundsMin = boundsMax = {0, 0, 0};
}

// An empty index list passes; with 4 vertices, index 4 fails.
bool TriangleMesh::valid() const {
    if (triangles.size() % 3 != 0) return false;
    auto count = static_cast<int>(vertices.size());
    return std::all_of(triangles.begin(), triangles.end(), [&](int i) { return i >= 0 && i < count; });
}

void TriangleMesh::recalculateNormals() {
    // Sized before the check, so an invalid mesh still gets one zero normal per vertex.
    normals.assign(vertices.size(), Vec3{0, 0, 0});
    if (!valid()) return;
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        auto a = static_cast<std::size_t>(triangles[t]);
        auto b = static_cast<std::size_t>(triangles[t + 1]);
        auto c = static_cast<std::size_t>(triangles[t + 2]);
        // The cross product is twice the face's area long: larger faces weigh more.
        Vec3 face = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (auto& n : normals) {
        float length = glm::length(n);
        // Opposite faces can cancel out; the threshold avoids dividing by almost nothing.
        n = length > 1e-12f ? n / length : Vec3{0, 0, 0};
    }
}

void TriangleMesh::recalculateBounds() {
    if (vertices.empty()) {
        boundsMin = boundsMax = {0, 0, 0};
        return;
    }
    // Starting from a real vertex keeps the origin out: x values 3 and 5 give 3 to 5.
    boundsMin = boundsMax = vertices.front();
    for (const auto& v : vertices) {
        boundsMin = glm::min(boundsMin, v);
        boundsMax = glm::max(boundsMax, v);
    }
}

} // namespace engine::render
