#pragma once
/// Text on a canvas, laid out within its rectangle: wrapped to its width when the style wraps, placed
/// by the style's horizontal alignment and `vertical`, and drawn sharp at the size it appears on the
/// window. With best fit on, the size is the largest between `minSize` and `maxSize` at which the
/// text fits, and text that still does not fit is shrunk to stay inside the rectangle.

#include "engine/text/text.h"
#include "engine/ui/graphic.h"

#include <memory>
#include <string>

namespace engine::ui {

class Label : public Graphic {
public:
    std::string text;
    text::Style style;
    text::VAlign vertical = text::VAlign::Middle;
    bool bestFit = false;
    float minSize = 16;
    float maxSize = 72;

    /// Texts let touches through to what they lie on, unless told otherwise.
    Label() { takesTouches = false; }

    void setAlignment(text::HAlign horizontal, text::VAlign v) {
        style.align = horizontal;
        vertical = v;
    }

    /// The text size it is drawn at: the style's, or the best fit's.
    float shownSize() const;
    /// `shownSize` for a rectangle of `boxSize`.
    float shownSizeIn(Vec2 boxSize) const;
    /// The size of its text at the shown size, laid out within `width` (0: on unbroken lines).
    Vec2 preferredSize(float width) const;

    void drawInto(render::DrawList& list, const Affine& toWindow, float alpha, const Box& box) override;

private:
    struct FitKey {
        std::string text;
        text::Style style;
        Vec2 box;
        float minSize, maxSize;
        bool operator==(const FitKey&) const = default;
    };
    /// Also the key of a measure, with no pixel scale.
    struct LayoutKey {
        std::string text;
        text::Style style;
        float width, pixelsPerUnit;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable FitKey fitKey_{};
    mutable float fitSize_ = 0;
    mutable LayoutKey measureKey_{};
    mutable Vec2 measured_{0, 0};
    mutable bool hasMeasure_ = false;
    LayoutKey layoutKey_{};
    std::shared_ptr<const text::Block> block_;
};

} // namespace engine::ui
