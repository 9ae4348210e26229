#pragma once
/// What a frame draws, in order: triangles with a texture (or none) in window pixels, and clip
/// rectangles. Everything that draws fills it; runs of the same texture (at the same size level) and
/// clip are kept as one batch, which the device draws with one call.

#include "engine/render/texture.h"

#include <span>
#include <vector>

namespace engine::render {

struct Vertex {
    Vec2 position; ///< window pixels, top left, y down
    Color color;   ///< multiplies the texture; clamped here only
    Vec2 uv;       ///< 0..1 of the texture
};

struct ClipRect {
    float x = 0, y = 0, width = 0, height = 0; ///< window pixels
    bool operator==(const ClipRect&) const = default;
};

class DrawList {
public:
    // Drawing. Geometry of no area, and anything inside an empty clip, is dropped.
    /// Triangles; `indices` point into `vertices`. A null texture draws flat colour. UVs must stay
    /// within 0..1 (repeat by cutting the geometry).
    void triangles(const TexturePtr& texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// A quad with corners in order top left, top right, bottom right, bottom left.
    void quad(const TexturePtr& texture, const Vec2 corners[4], const Vec2 uvs[4], Color color);
    /// A flat axis-aligned rectangle.
    void fillRect(ClipRect rect, Color color);

    // Clipping
    /// Limits the following draws to `clip` intersected with the current clip.
    void pushClip(ClipRect clip);
    void popClip();
    int clipDepth() const { return static_cast<int>(clips_.size()); }

    /// The colour under everything, filled before the first batch (the camera's background).
    void setBackground(Color c) { background_ = c; }
    Color background() const { return background_; }

    /// Empties the list (the background becomes clear), keeping its memory for the next frame.
    void clear();

    struct Batch {
        TexturePtr texture;
        int firstIndex = 0;
        int indexCount = 0;
        bool clipped = false;
        ClipRect clip;
        int level = 0;       ///< which size of the texture to draw from: 0 full, 1 half, 2 quarter
        int firstVertex = 0; ///< the batch uses vertices [firstVertex, firstVertex + vertexCount)
        int vertexCount = 0;
    };
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }
    int triangleCount() const { return static_cast<int>(indices_.size() / 3); }

    /// The size level for drawing `texturePixels` of texture area onto `windowPixels` of window area.
    static int levelFor(const Texture* texture, float texturePixels, float windowPixels);

private:
    Batch& batchFor(const TexturePtr& texture, int level);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<ClipRect> clips_;
    bool clipEmpty_ = false;
    Color background_ = colors::clear;
};

} // namespace engine::render
