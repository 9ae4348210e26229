#pragma once
/// MeshModifier: keeps a copy of its mesh's vertices that code can move, and gives them back to the
/// mesh on request.

#include "engine/render/mesh_filter.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

class MeshModifier : public engine::Component {
public:
    // Set on the scene object; its own object's filter when unset
    engine::Ref<engine::render::MeshFilter> meshFilter;

    engine::render::TriangleMeshPtr mesh; ///< the filter's mesh, shared
    std::vector<engine::Vec3> vertices;   ///< a copy to change

    void start() override;
    /// The mesh takes the changed vertices, with new normals and bounds.
    void UpdateMesh();
};
