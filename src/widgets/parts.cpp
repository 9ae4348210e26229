/*
 * Reduces layout to two forms: place gives a fixed size at a point of the parent, stretch ties the
 * size to the parent's edges. Both overwrite the anchors, pivot, size and position, so the later
 * call wins and adjustments by hand must come after it. The adders create a child with a rectangle
 * and return its component for further tuning.
 */
#include "widgets/parts.h"

#include "engine/render/assets.h"
#include "widgets/theme.h"

namespace widgets {

using engine::Vec2;
namespace ui = engine::ui;

ui::Rect& place(engine::Object& o, Vec2 anchor, Vec2 offset, Vec2 size) {
    auto& r = ui::Rect::of(o);
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = {0.5f, 0.5f};
    r.sizeDelta = size;
    // Shifts the centre so that the matching edge meets the anchor. For anchor {1, 1} and size 100
    // by 40 the shift is {-50, -20}, which puts the top right corners together; a centre anchor
    // shifts nothing.
    r.anchoredPosition = offset + (Vec2{0.5f, 0.5f} - anchor) * size;
    return r;
}

ui::Rect& stretch(engine::Object& o, float left, float bottom, float right, float top) {
    auto& r = ui::Rect::of(o);
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.pivot = {0.5f, 0.5f};
    // With the anchors at opposite corners, this is the difference from the parent's size: left 30
    // and right 10 give a width 40 smaller and a centre moved 10 to the right.
    r.sizeDelta = {-(left + right), -(bottom + top)};
    r.anchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    return r;
}

ui::Image& addImage(engine::Object& parent, const std::string& name, const std::string& sprite) {
    auto& o = parent.addChild(name);
    ui::Rect::of(o);
    auto& image = o.add<ui::Image>();
    if (!sprite.empty()) {
        image.setSprite(engine::render::assets().sprite(sprite));
        auto s = image.sprite();
        if (s && (s->border.x > 0 || s->border.y > 0 || s->border.z > 0 || s->border.w > 0))
            image.type = ui::Image::Type::Sliced;
    }
    return image;
}

ui::Image& addPicture(engine::Object& parent, const std::string& name, const std::string& sprite,
                      engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
    auto& image = addImage(parent, name, sprite);
    image.takesTouches = false;
    image.preserveAspect = true;
    place(image.object(), anchor, offset, size);
    return image;
}

ui::Label& addLabel(engine::Object& parent, const std::string& name, const std::string& text,
                    const engine::text::Style& style) {
    auto& o = parent.addChild(name);
    ui::Rect::of(o).fillParent();
    auto& label = o.add<ui::Label>();
    label.text = text;
    label.style = style;
    label.color = theme().ink;
    return label;
}

// Reads the style's size at the time of the call, so set the style first.
void fitWithin(ui::Label& label) {
    label.bestFit = true;
    label.maxSize = label.style.size;
    // Keeps the minimum from exceeding the maximum: a style of 18 under a theme minimum of 22
    // gives 18 for both.
    label.minSize = std::min(theme().minTextSize, label.style.size);
}

Vec2 measureText(const std::string& text, const engine::text::Style& style, float width) {
    return engine::text::measure(text, style, width);
}

} // namespace widgets
