#pragma once
/// BendPlane: bends its object's mesh into a wave and back when the space key is pressed, easing
/// towards the new bend. Each vertex rises by its depth times the sine of its x times the bend (in
/// degrees).

#include "engine/render/mesh_filter.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

class BendPlane : public engine::Component {
public:
    static constexpr float degreesToRadians = 0.017453292f;

    float bendAmount = 0;
    // Set on the scene object
    float maxBendAmount = 5;
    float bendSpeed = 1; ///< how fast the bend eases to its goal, per second

    engine::Ref<engine::render::MeshFilter> meshFilter;
    std::vector<engine::Vec3> originalVertices; ///< the mesh as it started
    std::vector<engine::Vec3> currentVertices;  ///< the mesh as last bent
    bool isBending = false;

    void start() override;
    void update() override;
    /// Bends the started mesh by `bendAmount` and gives it its new normals and bounds.
    void BendMesh();
};
