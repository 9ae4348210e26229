/*
 * Turns local triangles into window-space vertices and hands them to the draw list. The
 * component's own arrays come first; only when its vertices are empty does the object's mesh
 * filter supply a shared mesh. Both paths refill the vertex buffer lent by the context.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/local_quad.h"
#include "engine/render/mesh_filter.h"

namespace engine::render {

namespace {

void drawShared(const TriangleMesh& mesh, Color color, const TexturePtr& texture, DrawList& list,
                const DrawContext& context, const Affine& toWindow) {
    // Checked on each draw because a shared mesh may be reshaped at any time; one bad index hides
    // it all.
    if (mesh.triangles.size() < 3 || !mesh.valid()) return;
    auto& out = *context.vertices;
    out.clear();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vec3 v = mesh.vertices[i];
        Vec2 uv = i < mesh.uvs.size() ? glm::clamp(mesh.uvs[i], Vec2{0, 0}, Vec2{1, 1}) : Vec2{0, 0};
        // Vertex colour multiplies the tint: 0.5 under a tint of 0.5 gives 0.25.
        Color c = i < mesh.colors.size() ? mesh.colors[i] * color : color;
        out.push_back({mapPoint(toWindow, {v.x, v.y}), c, uv});
    }
    list.triangles(texture, out, mesh.triangles);
}

} // namespace

void MeshRenderer::draw(DrawList& list, const DrawContext& context, const Affine& toWindow) {
    if (color.a <= 0) return;
    if (vertices.empty()) {
        auto* filter = object().find<MeshFilter>();
        if (filter && filter->mesh) drawShared(*filter->mesh, color, texture, list, context, toWindow);
        return;
    }
    if (indices.size() < 3) return;
    auto& out = *context.vertices;
    out.clear();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vec2 uv = i < uvs.size() ? glm::clamp(uvs[i], Vec2{0, 0}, Vec2{1, 1}) : Vec2{0, 0};
        Color c = i < colors.size() ? colors[i] * color : color;
        out.push_back({mapPoint(toWindow, vertices[i]), c, uv});
    }
    list.triangles(texture, out, indices);
}

} // namespace engine::render
