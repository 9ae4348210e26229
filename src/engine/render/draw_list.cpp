/*
 * Collects a frame's geometry into shared vertex and index arrays, cut into batches that each
 * cover one contiguous range. Every draw first passes the clip and area tests, then picks a
 * texture size level, then joins the last batch or opens a new one, and only then appends its
 * data. The clip stack holds rectangles already intersected with their parents, so its top alone
 * describes the current limit.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Twice the area of a triangle, unsigned.
float area2(Vec2 a, Vec2 b, Vec2 c) { return std::fabs(cross(b - a, c - a)); }

// Rectangles that don't meet give a zero size, never a negative one.
ClipRect intersect(const ClipRect& a, const ClipRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

constexpr float minArea = 1e-6f; ///< window pixels²: below this a draw covers nothing

} // namespace

int DrawList::levelFor(const Texture* texture, float texturePixels, float windowPixels) {
    if (!texture || texture->levels <= 1 || windowPixels <= 0) return 0;
    // Texture pixels per window pixel along one side; past 2 the full size would alias.
    float density2 = texturePixels / windowPixels;
    // The ratio is of areas, so it is the square of the density per side: 4 and 16 stand for 2 and
    // 4 texture pixels per window pixel. A 512 × 512 texture drawn at 128 × 128 gives exactly 16
    // and takes level 1; at 100 × 100 it gives about 26 and takes level 2.
    int level = density2 > 16 ? 2 : (density2 > 4 ? 1 : 0);
    return std::min(level, texture->levels - 1);
}

// Must be called before the draw appends anything, as a new batch records the current array sizes
// as its start. The reference holds only until another batch is added.
DrawList::Batch& DrawList::batchFor(const TexturePtr& texture, int level) {
    bool clipped = !clips_.empty();
    ClipRect clip = clipped ? clips_.back() : ClipRect{};
    if (!batches_.empty()) {
        // Only the last batch may be extended: joining an earlier one would change the drawing
        // order and break its contiguous range. Textures drawn A, B, A thus make three batches.
        Batch& last = batches_.back();
        if (last.texture == texture && last.level == level && last.clipped == clipped &&
            (!clipped || last.clip == clip))
            return last;
    }
    Batch& b = batches_.emplace_back();
    b.texture = texture;
    b.level = level;
    b.clipped = clipped;
    b.clip = clip;
    b.firstIndex = static_cast<int>(indices_.size());
    b.firstVertex = static_cast<int>(vertices_.size());
    return b;
}

void DrawList::triangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                         std::span<const int> indices) {
    if (clipEmpty_ || vertices.empty() || indices.size() < 3) return;
    int n = static_cast<int>(vertices.size());
    // A trailing partial triangle is ignored: 8 indices use 6.
    std::size_t usable = indices.size() - indices.size() % 3;

    // Area on the window and on the texture, for dropping flat geometry and choosing the size level.
    float windowArea = 0, textureArea = 0;
    for (std::size_t i = 0; i < usable; i += 3) {
        int a = indices[i], b = indices[i + 1], c = indices[i + 2];
        // Checked before anything is appended, so a bad index leaves the list as it was.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) return; // malformed: draw none of it
        windowArea += area2(vertices[a].position, vertices[b].position, vertices[c].position);
        if (texture) textureArea += area2(vertices[a].uv, vertices[b].uv, vertices[c].uv);
    }
    if (!(windowArea * 0.5f >= minArea)) return; // also drops geometry with NaN in it
    // Both sums are twice the true area, so the factor cancels in the ratio. One level serves the
    // whole call, chosen from the totals and not per triangle.
    int level = texture
                    ? levelFor(texture.get(),
                               textureArea * static_cast<float>(texture->width) * texture->height, windowArea)
                    : 0;

    Batch& b = batchFor(texture, level);
    int base = static_cast<int>(vertices_.size());
    std::size_t first = vertices_.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    if (texture) // the device refuses coordinates outside the texture: keep them at its edge
        for (std::size_t i = first; i < vertices_.size(); ++i)
            vertices_[i].uv = glm::clamp(vertices_[i].uv, 0.0f, 1.0f);
    std::size_t at = indices_.size();
    indices_.resize(at + usable);
    // The caller's indices start at 0 for its own vertices; adding base makes them count from the
    // start of the list.
    for (std::size_t i = 0; i < usable; ++i) indices_[at + i] = indices[i] + base;
    b.indexCount += static_cast<int>(usable);
    b.vertexCount += n;
}

void DrawList::quad(const TexturePtr& texture, const Vec2 corners[4], const Vec2 uvs[4], Color color) {
    if (clipEmpty_) return;
    // The cross product of the diagonals is twice the quad's area, the same scale as area2 sums: a
    // 1 × 1 square gives 2.
    float windowArea = std::fabs(cross(corners[2] - corners[0], corners[3] - corners[1]));
    if (!(windowArea * 0.5f >= minArea)) return;
    int level = 0;
    if (texture && texture->levels > 1) {
        float uvArea = std::fabs(cross(uvs[2] - uvs[0], uvs[3] - uvs[1]));
        level = levelFor(texture.get(), uvArea * static_cast<float>(texture->width) * texture->height,
                         windowArea);
    }
    Batch& b = batchFor(texture, level);
    int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], color, glm::clamp(uvs[i], 0.0f, 1.0f)});
    // Two triangles sharing the diagonal from top left to bottom right.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i : order) indices_.push_back(base + i);
    b.indexCount += 6;
    b.vertexCount += 4;
}

void DrawList::fillRect(ClipRect r, Color color) {
    const Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quad(nullptr, corners, uvs, color);
}

void DrawList::pushClip(ClipRect clip) {
    // Intersecting the first clip with itself leaves a valid one as it is and turns a negative
    // size into zero.
    ClipRect c = clips_.empty() ? intersect(clip, clip) : intersect(clips_.back(), clip);
    clips_.push_back(c);
    // Cached so that draws can leave early. A clip pushed inside an empty one is empty too.
    clipEmpty_ = c.width <= 0 || c.height <= 0;
}

void DrawList::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    // Worked out again from the parent, since leaving an empty clip may make drawing possible
    // again. A pop with no clip pushed does nothing.
    clipEmpty_ = !clips_.empty() && (clips_.back().width <= 0 || clips_.back().height <= 0);
}

void DrawList::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clips_.clear();
    clipEmpty_ = false;
    background_ = colors::clear;
}

} // namespace engine::render
