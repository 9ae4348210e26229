#include "engine/render/line_renderer.h"

#include "engine/render/geometry.h"
#include "engine/render/local_quad.h"

namespace engine::render {

void LineRenderer::draw(DrawList& list, const DrawContext& context, const Affine& toWindow) {
    if (points.size() < 2 || color.a <= 0 || !(width > 0)) return;
    const Affine& m = worldSpace ? context.worldToWindow : toWindow;
    static std::vector<Vec2> window;
    window.clear();
    for (const Vec3& p : points) window.push_back(mapPoint(m, {p.x, p.y}));
    auto& vertices = *context.vertices;
    auto& indices = *context.indices;
    vertices.clear();
    indices.clear();
    strokePolyline(window, {width * context.pixelsPerUnit, color, loop, roundEnds}, vertices, indices);
    list.triangles(nullptr, vertices, indices);
}

} // namespace engine::render
