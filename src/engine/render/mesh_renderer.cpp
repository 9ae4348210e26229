#include "engine/render/mesh_renderer.h"

#include "engine/render/local_quad.h"

namespace engine::render {

void MeshRenderer::draw(DrawList& list, const DrawContext& context, const Affine& toWindow) {
    if (vertices.empty() || indices.size() < 3 || color.a <= 0) return;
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
