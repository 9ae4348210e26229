#pragma once
/// Holds the shared mesh that its object's mesh renderer draws. Copies of the object share the mesh;
/// give one a new mesh to shape it alone.

#include "engine/render/triangle_mesh.h"
#include "engine/scene/component.h"

namespace engine::render {

class MeshFilter : public Component {
public:
    TriangleMeshPtr mesh;
};

} // namespace engine::render
