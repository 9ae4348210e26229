/*
 * Builds a speech bubble from a root box, a body image that leaves a strip free at the bottom, and
 * a tail filling that strip. bubble starts with a provisional height and ends in setBubbleText,
 * which measures the text and sets the real one, so first and later texts are sized alike.
 */
#include "widgets/bubble.h"

#include "engine/scene/object.h"
#include "widgets/parts.h"
#include "widgets/theme.h"

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {
constexpr float tailHeight = 46;
constexpr float tailWidth = 64;
constexpr float padX = 40;
constexpr float padTop = 26;
constexpr float padBottom = 34; ///< the bubble's shade and shadow take some of its lower edge
} // namespace

Bubble bubble(engine::Object& parent, const BubbleOptions& o) {
    const Theme& t = theme();
    auto& root = parent.addChild("Bubble");
    auto& rect = place(root, {0.5f, 0.5f}, {0, 0}, {o.width, 200});
    auto& tail = addImage(root, "Tail", "ui/bubble_tail");
    tail.takesTouches = false;
    float x = o.tail == TailSide::Left ? 0.2f : o.tail == TailSide::Right ? 0.8f : 0.5f;
    // The tail is 18 units taller than its strip, so its top overlaps the body and leaves no gap.
    place(tail.object(), {x, 0}, {0, 0}, {tailWidth, tailHeight + 18});
    auto& body = addImage(root, "Body", "ui/bubble");
    body.takesTouches = false;
    stretch(body.object(), 0, tailHeight, 0, 0);
    auto& label = addLabel(body.object(), "Text", "", t.body);
    label.style.lineSpacing = 1.05f;
    stretch(label.object(), padX, padBottom, padX, padTop);
    // The tail is drawn over the body's edge, so that the two read as one shape.
    tail.object().setSiblingIndex(1);
    Bubble b{root, rect, body, tail, label};
    setBubbleText(b, o.text);
    return b;
}

void setBubbleText(const Bubble& b, const std::string& text) {
    b.label->text = text;
    // Must match the label's side insets, or the measured wrapping differs from the drawn one: a
    // 560 wide bubble leaves 480 for text.
    float width = b.rect->sizeDelta.x - 2 * padX;
    float textHeight = std::ceil(measureText(text, b.label->style, width).y);
    // Text 120 high gives 120 + 60 of padding + 46 of tail = 226, as long as minTouch is no more
    // than 180.
    float h = std::max(theme().minTouch, textHeight + padTop + padBottom) + tailHeight;
    auto& r = *b.rect;
    float old = r.sizeDelta.y;
    r.sizeDelta.y = h;
    // Anchored at the parent's bottom, growth from 200 to 260 lifts the centre by 30 and the lower
    // edge stays put. With a middle anchor the shift is zero and both edges move.
    r.anchoredPosition.y += (h - old) * (0.5f - r.anchorMin.y);
}

} // namespace widgets
