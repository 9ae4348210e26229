#pragma once
/// Text in the world: laid out once (again only when its text, style or drawn scale change) and drawn
/// as one tinted quad placed by its pivot.

#include "engine/render/drawable.h"
#include "engine/scene/tint.h"
#include "engine/text/text.h"

#include <memory>
#include <string>

namespace engine::render {

class TextMesh : public Drawable, public Tintable {
public:
    std::string text;
    Color color = colors::white;
    text::Style style;      ///< size in art pixels
    float maxWidth = 0;     ///< world units; 0: no wrapping
    Vec2 pivot{0.5f, 0.5f}; ///< the point of the block on the object, 0..1 from the bottom left
    float artPixelsPerUnit = 100;

    TextMesh() = default;
    explicit TextMesh(std::string content) : text(std::move(content)) {}

    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    /// The block's size in world units as last laid out (measured when not drawn yet).
    Vec2 size() const;

    void draw(DrawList& list, const DrawContext& context, const Affine& toWindow) override;

private:
    std::shared_ptr<const text::Block> block_;
    std::string laidText_;
    text::Style laidStyle_;
    float laidWidth_ = -1;
    float laidScale_ = 0;
};

} // namespace engine::render
