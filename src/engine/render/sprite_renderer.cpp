/*
 * Draws a sprite as one quad, a nine-part grid or repeated tiles. All three modes share the
 * rectangle from localBounds(), the flipped matrix and the region's texture coordinates. Texture
 * rows run from the top while local y runs up, so the v at a quad's bottom is the larger one.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/assets.h"
#include "engine/render/local_quad.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

namespace {
constexpr int maxTiles = 4096; ///< a tiny sprite over a huge size must not flood the frame
}

SpriteRenderer::SpriteRenderer(const std::string& pictureName) : sprite_(assets().sprite(pictureName)) {}

// The pivot is the local origin: a 2 by 1 sprite with pivot (0.5, 0.5) gives (-1, -0.5, 1, 0.5).
Vec4 SpriteRenderer::localBounds() const {
    if (!sprite_) return {0, 0, 0, 0};
    Vec2 s = drawMode == DrawMode::Simple ? sprite_->sizeInUnits() : size;
    return {-sprite_->pivot.x * s.x, -sprite_->pivot.y * s.y, (1 - sprite_->pivot.x) * s.x,
            (1 - sprite_->pivot.y) * s.y};
}

void SpriteRenderer::draw(DrawList& list, const DrawContext&, const Affine& toWindow) {
    if (!sprite_ || !sprite_->texture || color.a <= 0) return;
    const Sprite& sp = *sprite_;
    const Texture& tex = *sp.texture;
    // These values are divisors further down, so zero must stop here.
    if (tex.width <= 0 || tex.height <= 0 || sp.width <= 0 || sp.height <= 0 || sp.pixelsPerUnit <= 0) return;

    // Flipping mirrors the local space about the pivot.
    Affine m = toWindow * Affine{flipX ? -1.0f : 1.0f, 0, 0, flipY ? -1.0f : 1.0f, 0, 0, 0};
    float tw = static_cast<float>(tex.width), th = static_cast<float>(tex.height);
    float u0 = sp.x / tw, u1 = (sp.x + sp.width) / tw;
    float vTop = sp.y / th, vBottom = (sp.y + sp.height) / th;
    Vec4 b = localBounds();

    switch (drawMode) {
    case DrawMode::Simple:
        drawLocalQuad(list, sp.texture, m, {b.x, b.y, b.z, b.w, u0, vTop, u1, vBottom}, color);
        break;

    case DrawMode::Sliced: {
        // Borders keep their size in units; when the size is smaller than both borders they shrink alike.
        float ppu = sp.pixelsPerUnit;
        float l = sp.border.x / ppu, bo = sp.border.y / ppu, r = sp.border.z / ppu, t = sp.border.w / ppu;
        float w = b.z - b.x, h = b.w - b.y;
        // With borders of 0.25 each and a width of 0.25, k is 0.5 and each becomes 0.125, leaving
        // the middle column no width. Only the geometry shrinks; the texture borders below stay
        // whole and are squeezed.
        if (l + r > w && l + r > 0) {
            float k = w / (l + r);
            l *= k, r *= k;
        }
        if (bo + t > h && bo + t > 0) {
            float k = h / (bo + t);
            bo *= k, t *= k;
        }
        const float xs[4] = {b.x, b.x + l, b.z - r, b.z};
        const float ys[4] = {b.y, b.y + bo, b.w - t, b.w};
        const float us[4] = {u0, u0 + sp.border.x / tw, u1 - sp.border.z / tw, u1};
        // Runs from bottom to top to match ys, so row j spans vs[j] up to vs[j + 1].
        const float vs[4] = {vBottom, vBottom - sp.border.y / th, vTop + sp.border.w / th, vTop};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                    drawLocalQuad(list, sp.texture, m,
                                  {xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j + 1], us[i + 1], vs[j]},
                                  color);
        break;
    }

    case DrawMode::Tiled: {
        Vec2 tile = sp.sizeInUnits();
        float w = b.z - b.x, h = b.w - b.y;
        if (w <= 0 || h <= 0) return;
        // The small bias keeps rounding error from adding a sliver: 3.00001 tiles count as 3,
        // while 2.5 still count as 3.
        int nx = static_cast<int>(std::ceil(w / tile.x - 1e-4f)),
            ny = static_cast<int>(std::ceil(h / tile.y - 1e-4f));
        // Above the cap nothing is drawn at all: 64 by 64 tiles pass, 65 by 64 do not.
        if (nx <= 0 || ny <= 0 || static_cast<long>(nx) * ny > maxTiles) return;
        // Tiles start at the bottom left; the last row and column are cut.
        for (int j = 0; j < ny; ++j) {
            float y0 = b.y + j * tile.y, y1 = std::min(b.w, y0 + tile.y);
            // The fraction of the tile that fits also cuts its texture: a width of 2.5 tiles gives
            // the third an fx of 0.5. A cut top row keeps the picture's lower part.
            float fy = (y1 - y0) / tile.y;
            for (int i = 0; i < nx; ++i) {
                float x0 = b.x + i * tile.x, x1 = std::min(b.z, x0 + tile.x);
                float fx = (x1 - x0) / tile.x;
                drawLocalQuad(
                    list, sp.texture, m,
                    {x0, y0, x1, y1, u0, vBottom - (vBottom - vTop) * fy, u0 + (u1 - u0) * fx, vBottom},
                    color);
            }
        }
        break;
    }
    }
}

} // namespace engine::render
