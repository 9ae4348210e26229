/*
 * Fills and outlines a polygon, caching the cut triangles in local space. Moving the object or
 * changing its colour reuses the cache, since both are applied to the vertices at draw time.
 */
#include "engine/render/shape_renderer.h"

#include "engine/render/local_quad.h"

namespace engine::render {

void ShapeRenderer::setPoints(std::vector<Vec2> outline) {
    points_ = std::move(outline);
    dirty_ = true;
}

const Mesh& ShapeRenderer::mesh() {
    bool tiled = texture != nullptr;
    // Rebuilds when the points change, a texture is gained or lost, or the tile size changes while
    // textured; swapping one texture for another keeps the mesh.
    if (dirty_ || tiled != tiled_ || (tiled && meshTile_ != tileSize)) {
        std::vector<int> triangles = triangulate(points_);
        if (tiled) {
            mesh_ = cutToCells(points_, triangles, tileSize);
        } else {
            mesh_.positions = points_;
            mesh_.uvs.assign(points_.size(), Vec2{0, 0});
            mesh_.indices = std::move(triangles);
        }
        dirty_ = false;
        tiled_ = tiled;
        meshTile_ = tileSize;
    }
    return mesh_;
}

void ShapeRenderer::draw(DrawList& list, const DrawContext& context, const Affine& toWindow) {
    if (points_.size() < 3) return;
    auto& vertices = *context.vertices;
    auto& indices = *context.indices;
    if (color.a > 0) {
        const Mesh& m = mesh();
        vertices.clear();
        for (std::size_t i = 0; i < m.positions.size(); ++i)
            vertices.push_back({mapPoint(toWindow, m.positions[i]), color, m.uvs[i]});
        list.triangles(texture, vertices, m.indices);
    }
    // Comes after the fill so it lies on top, and is drawn even when the fill is fully
    // transparent.
    if (outlineWidth > 0 && outlineColor.a > 0) {
        static std::vector<Vec2> window;
        window.clear();
        for (Vec2 p : points_) window.push_back(mapPoint(toWindow, p));
        vertices.clear();
        indices.clear();
        // Points are mapped before stroking, so object scale doesn't alter the width: 0.1 units at
        // 100 pixels per unit is 10 pixels.
        strokePolyline(window, {outlineWidth * context.pixelsPerUnit, outlineColor, true, false}, vertices,
                       indices);
        list.triangles(nullptr, vertices, indices);
    }
}

} // namespace engine::render
