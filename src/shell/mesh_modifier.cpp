/*
 * Copies the mesh's vertices in start and writes them back on request, so UpdateMesh must come
 * after start has filled the copy.
 */
#include "shell/mesh_modifier.h"

#include "engine/scene/object.h"

void MeshModifier::start() {
    if (!meshFilter) meshFilter = object().find<engine::render::MeshFilter>();
    if (!meshFilter || !meshFilter->mesh) return;
    mesh = meshFilter->mesh;
    vertices = mesh->vertices;
}

void MeshModifier::UpdateMesh() {
    if (!meshFilter || !meshFilter->mesh) return;
    auto& target = *meshFilter->mesh;
    target.vertices = vertices;
    // Normals and bounds derive from the vertices, so they are recalculated after the assignment.
    target.recalculateNormals();
    target.recalculateBounds();
}
