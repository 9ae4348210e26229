#pragma once
/// GridMeshGenerator: lays a flat grid of square cells on its object's mesh filter when it starts, in
/// the x-z plane, `gridSizeX` cells across and `gridSizeZ` deep, two triangles to a cell.

#include "engine/render/material.h"
#include "engine/render/triangle_mesh.h"
#include "engine/scene/component.h"

#include <vector>

class GridMeshGenerator : public engine::Component {
public:
    // Set on the scene object
    int gridSizeX = 10;
    int gridSizeZ = 10;
    float cellSize = 1; ///< local units
    engine::render::MaterialPtr meshMaterial;

    engine::render::TriangleMeshPtr mesh;
    std::vector<engine::Vec3> vertices;
    std::vector<int> triangles;

    void start() override;
    /// Lays out the vertices, row by row from z = 0, and the cells' triangles.
    void CreateMesh();
    /// Gives the mesh the laid-out vertices and triangles, with their normals and bounds.
    void UpdateMesh();
};
