#include "engine/ui/label.h"

#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/detail/mesh.h"
#include "engine/ui/rect.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Label::shownSize() const { return bestFit ? shownSizeIn(rect().size()) : style.size; }

float Label::shownSizeIn(Vec2 boxSize) const {
    if (!bestFit) return style.size;
    FitKey key{text, style, boxSize, minSize, maxSize};
    if (!(key == fitKey_)) {
        fitKey_ = std::move(key);
        fitSize_ = text::bestFit(text, style, fitKey_.box, minSize, maxSize);
    }
    return fitSize_;
}

Vec2 Label::preferredSize(float width) const {
    text::Style s = style;
    s.size = shownSize();
    // Layouts ask every frame; the text seldom changes.
    LayoutKey key{text, s, s.wrap ? width : 0, 0};
    if (!hasMeasure_ || !(key == measureKey_)) {
        hasMeasure_ = true;
        measured_ = text::measure(key.text, s, key.width);
        measureKey_ = std::move(key);
    }
    return measured_;
}

void Label::drawInto(render::DrawList& list, const Affine& toWindow, float alpha, const Box& box) {
    if (text.empty()) return;
    Vec3 scale = object().lossyScale();
    // Steps of 1/16 keep a squash or a zoom from laying the text out again every frame.
    float pixelsPerUnit =
        std::ceil(screen().canvasScale() * std::max(std::fabs(scale.x), std::fabs(scale.y)) * 16) / 16;
    if (pixelsPerUnit <= 0) return;

    text::Style s = style;
    s.size = shownSizeIn(box.size);
    LayoutKey key{text, s, s.wrap ? box.size.x : 0, pixelsPerUnit};
    if (!block_ || !(key == layoutKey_)) {
        block_ = text::layout(key.text, s, key.width, pixelsPerUnit);
        layoutKey_ = std::move(key);
    }
    if (!block_ || !block_->texture) return;

    Vec2 size = block_->size;
    float shrink = 1;
    if (bestFit && size.x > 0 && size.y > 0 && (size.x > box.size.x || size.y > box.size.y))
        shrink = std::max(0.0f, std::min(box.size.x / size.x, box.size.y / size.y));
    size *= shrink;

    Vec2 at;
    at.x = s.align == text::HAlign::Left    ? box.min.x
           : s.align == text::HAlign::Right ? box.max().x - size.x
                                            : box.center().x - size.x * 0.5f;
    at.y = vertical == text::VAlign::Top      ? box.max().y - size.y
           : vertical == text::VAlign::Bottom ? box.min.y
                                              : box.center().y - size.y * 0.5f;
    Color c = color;
    c.a *= alpha;
    detail::Mesh m(toWindow, c);
    const Vec4 over = block_->overhang * shrink;
    m.quad({at.x - over.x, at.y - over.y}, {at.x + size.x + over.z, at.y + size.y + over.w}, {0, 1}, {1, 0});
    m.drawInto(list, block_->texture);
}

} // namespace engine::ui
