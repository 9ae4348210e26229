#include "engine/render/text_mesh.h"

#include "engine/render/local_quad.h"

#include <cmath>

namespace engine::render {

namespace {
/// Rounds a scale up to the next eighth of an octave, so that small zooms reuse the same layout.
float quantise(float scale) {
    if (!(scale > 0)) return 0;
    return std::exp2(std::ceil(std::log2(scale) * 8 - 1e-3f) / 8);
}
} // namespace

Vec2 TextMesh::size() const {
    if (block_ && laidText_ == text && laidStyle_ == style) return block_->size / artPixelsPerUnit;
    return text::measure(text, style, maxWidth * artPixelsPerUnit) / artPixelsPerUnit;
}

void TextMesh::draw(DrawList& list, const DrawContext&, const Affine& toWindow) {
    if (text.empty() || color.a <= 0 || artPixelsPerUnit <= 0) return;
    // Window pixels per art pixel along the text's own axes.
    float sx = std::hypot(toWindow.a, toWindow.b), sy = std::hypot(toWindow.c, toWindow.d);
    float scale = quantise(std::max(sx, sy) / artPixelsPerUnit);
    if (scale <= 0) return;
    if (!block_ || laidText_ != text || !(laidStyle_ == style) || laidWidth_ != maxWidth ||
        laidScale_ != scale) {
        block_ = text::layout(text, style, maxWidth * artPixelsPerUnit, scale);
        laidText_ = text;
        laidStyle_ = style;
        laidWidth_ = maxWidth;
        laidScale_ = scale;
    }
    if (!block_->texture) return;
    Vec2 s = block_->size / artPixelsPerUnit;
    float left = -pivot.x * s.x, bottom = -pivot.y * s.y;
    const Vec4 over = block_->overhang / artPixelsPerUnit;
    drawLocalQuad(list, block_->texture, toWindow,
                  {left - over.x, bottom - over.y, left + s.x + over.z, bottom + s.y + over.w}, color);
}

} // namespace engine::render
