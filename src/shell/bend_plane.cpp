/*
 * Bends a mesh along a sine and eases between flat and bent. The start method keeps a copy of the
 * vertices, and every later bend is worked out from that copy, so bends never pile up.
 */
#include "shell/bend_plane.h"

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

void BendPlane::start() {
    meshFilter = object().find<engine::render::MeshFilter>();
    if (!meshFilter || !meshFilter->mesh) return;
    originalVertices = meshFilter->mesh->vertices;
    currentVertices.assign(originalVertices.size(), engine::Vec3{0, 0, 0});
}

void BendPlane::update() {
    auto* input = engine::engineInstance().find<engine::Input>();
    if (input && input->keyDown("Space")) isBending = !isBending;
    float goal = isBending ? maxBendAmount : 0;
    // The clamp stops a long frame from overshooting: at speed 1, 0.1 s covers a tenth of the gap
    // and a second or more lands on the goal.
    bendAmount += (goal - bendAmount) * std::clamp(engine::time().deltaTime * bendSpeed, 0.0f, 1.0f);
    BendMesh();
}

void BendPlane::BendMesh() {
    if (!meshFilter || !meshFilter->mesh) return;
    auto& mesh = *meshFilter->mesh;
    currentVertices.resize(originalVertices.size());
    for (std::size_t i = 0; i < originalVertices.size(); ++i) {
        engine::Vec3 v = originalVertices[i];
        // The vertex's own height is replaced, not added to: x 10, z 2 and a bend of 5 give 2 *
        // sin(50°), about 1.53.
        v.y = v.z * std::sin(v.x * bendAmount * degreesToRadians);
        currentVertices[i] = v;
    }
    mesh.vertices = currentVertices;
    mesh.recalculateNormals();
    mesh.recalculateBounds();
}
