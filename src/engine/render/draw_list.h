#pragma once
/// What a frame draws, in order: triangles with a texture (or none) in window pixels, and clip
/// rectangles. Everything that draws fills it; the device turns runs of the same texture into one
/// batch.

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
};

class DrawList {
public:
    /// Triangles; `indices` point into `vertices`. A null texture draws flat colour.
    void triangles(const TexturePtr& texture, std::span<const Vertex> vertices, std::span<const int> indices);
    /// A quad with corners in order top left, top right, bottom right, bottom left.
    void quad(const TexturePtr& texture, const Vec2 corners[4], const Vec2 uvs[4], Color color);
    /// Limits the following draws to `clip` intersected with the current clip.
    void pushClip(ClipRect clip);
    void popClip();

    void clear();

    struct Batch {
        TexturePtr texture;
        int firstIndex = 0;
        int indexCount = 0;
        bool clipped = false;
        ClipRect clip;
    };
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    Batch& batchFor(const TexturePtr& texture);

    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<Batch> batches_;
    std::vector<ClipRect> clips_;
};

} // namespace engine::render
