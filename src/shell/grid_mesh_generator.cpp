/*
 * Builds the grid in two steps: the layout fills the vertex and index lists, then the update
 * copies them into the mesh that the filter shares. Changing the sizes later needs both calls
 * again, in that order.
 */
#include "shell/grid_mesh_generator.h"

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

#include <algorithm>

void GridMeshGenerator::start() {
    mesh = std::make_shared<engine::render::TriangleMesh>();
    auto* filter = object().find<engine::render::MeshFilter>();
    (filter ? *filter : object().add<engine::render::MeshFilter>()).mesh = mesh;
    CreateMesh();
    UpdateMesh();
    auto* renderer = object().find<engine::render::MeshRenderer>();
    if (meshMaterial && renderer) renderer->material = meshMaterial;
}

void GridMeshGenerator::CreateMesh() {
    // A negative size counts as 0, which leaves no triangles.
    int across = std::max(0, gridSizeX), deep = std::max(0, gridSizeZ);
    int row = across + 1;
    vertices.clear();
    for (int i = 0; i <= deep; ++i)
        for (int j = 0; j <= across; ++j) vertices.push_back({float(j) * cellSize, 0, float(i) * cellSize});
    triangles.clear();
    for (int i = 0; i < deep; ++i)
        for (int j = 0; j < across; ++j) {
            // Cells 2 across give rows of 3 vertices, so the second cell has v = 1 and the
            // triangles 1, 4, 2 and 2, 4, 5. Both wind the same way, with normals towards +y.
            int v = i * row + j;
            triangles.insert(triangles.end(), {v, v + row, v + 1, v + 1, v + row, v + row + 1});
        }
}

void GridMeshGenerator::UpdateMesh() {
    if (!mesh) return;
    mesh->clear();
    mesh->vertices = vertices;
    mesh->triangles = triangles;
    // Normals are worked out from the vertices and triangles, so those must be in place first.
    mesh->recalculateNormals();
    mesh->recalculateBounds();
}
