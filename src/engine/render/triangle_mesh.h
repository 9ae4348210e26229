#pragma once
/// Triangles in three dimensions that several components can share and reshape: a grid laid out in
/// code, a plane bent while it is shown. Drawn by a mesh renderer through the object's mesh filter,
/// seen along z like everything else (x and y place a vertex; z is depth only).

#include "engine/scene/math.h"

#include <memory>
#include <vector>

namespace engine::render {

class TriangleMesh {
public:
    std::vector<Vec3> vertices; ///< local units
    std::vector<int> triangles; ///< three indices per triangle, counter-clockwise when seen from the front
    std::vector<Color> colors;  ///< one per vertex; missing ones are white
    std::vector<Vec2> uvs;      ///< one per vertex, 0..1; missing ones are 0
    std::vector<Vec3> normals;  ///< one per vertex, after `recalculateNormals`
    Vec3 boundsMin{0, 0, 0};    ///< the box around the vertices, after `recalculateBounds`
    Vec3 boundsMax{0, 0, 0};

    /// Forgets every vertex, triangle and the values that go with them.
    void clear();
    /// Each vertex's normal: the area-weighted mean of the faces it belongs to, unit length; a vertex
    /// of no face (or only of flat ones) gets (0, 0, 0).
    void recalculateNormals();
    /// The box around the vertices; a point at the origin when there are none.
    void recalculateBounds();
    /// Whether every index names a vertex and they come in threes.
    bool valid() const;
};
using TriangleMeshPtr = std::shared_ptr<TriangleMesh>;

} // namespace engine::render
