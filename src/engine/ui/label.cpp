/*
 * Sizes, lays out and draws a text, keeping the last result of each costly step beside the inputs
 * it came from. The best-fit size, the measure for layouts and the drawn block each have their own
 * key, and work is repeated only when that key differs. A new input that affects a result must
 * therefore join its key, or stale text will be shown. `drawInto` takes its size from
 * `shownSizeIn` with the box it is given, while `preferredSize` uses the label's current
 * rectangle.
 */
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

namespace {

/// Whether `key` is `style` at size `size`; compared in place, since labels ask every frame.
bool sameStyle(text::Style& key, const text::Style& style, float size) {
    if (key.size != size) return false;
    const float keep = key.size;
    // The size is lent to the key so that the default comparison covers the other fields without
    // copying a style. It must be put back before returning.
    key.size = style.size;
    const bool same = key == style;
    key.size = keep;
    return same;
}

} // namespace

float Label::shownSizeIn(Vec2 boxSize) const {
    if (!bestFit) return style.size;
    // Compared in place: labels ask every frame, and the text seldom changes.
    const bool same = fitKey_.box == boxSize && fitKey_.minSize == minSize && fitKey_.maxSize == maxSize &&
                      fitKey_.text == text && fitKey_.style == style;
    if (!same) {
        fitKey_ = FitKey{text, style, boxSize, minSize, maxSize};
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
        // The measure reads the key's text, so it has to come before the key is moved away.
        measured_ = text::measure(key.text, s, key.width);
        measureKey_ = std::move(key);
    }
    return measured_;
}

void Label::drawInto(render::DrawList& list, const Affine& toWindow, float alpha, const Box& box) {
    if (text.empty()) return;
    // The larger of the two scales decides the sharpness, rounded up: a factor of 1.37 becomes
    // 22/16 = 1.375.
    Vec3 scale = object().lossyScale();
    // Steps of 1/16 keep a squash or a zoom from laying the text out again every frame.
    float pixelsPerUnit =
        std::ceil(screen().canvasScale() * std::max(std::fabs(scale.x), std::fabs(scale.y)) * 16) / 16;
    if (pixelsPerUnit <= 0) return;

    const float shown = shownSizeIn(box.size);
    const float width = style.wrap ? box.size.x : 0;
    if (!block_ || layoutKey_.width != width || layoutKey_.pixelsPerUnit != pixelsPerUnit ||
        layoutKey_.text != text || !sameStyle(layoutKey_.style, style, shown)) {
        text::Style s = style;
        s.size = shown;
        block_ = text::layout(text, s, width, pixelsPerUnit);
        layoutKey_ = LayoutKey{text, s, width, pixelsPerUnit};
    }
    if (!block_ || !block_->texture) return;
    const text::Style& s = layoutKey_.style;

    Vec2 size = block_->size;
    float shrink = 1;
    // Text of 120 x 40 in a 100 x 50 box shrinks by 100/120 to about 100 x 33. One factor for both
    // axes keeps the letters' shape.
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
    // The overhang widens the quad around the text's size but plays no part in its alignment
    // above.
    const Vec4 over = block_->overhang * shrink;
    m.quad({at.x - over.x, at.y - over.y}, {at.x + size.x + over.z, at.y + size.y + over.w}, {0, 1}, {1, 0});
    m.drawInto(list, block_->texture);
}

} // namespace engine::ui
