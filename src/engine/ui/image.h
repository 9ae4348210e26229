#pragma once
/// A picture on a canvas: a sprite stretched over its rectangle, cut into nine parts by the sprite's
/// border (sliced), repeated at its own size (tiled) or partly shown (filled: a bar or a clock face).
/// An image with no sprite is a rectangle of flat colour. Sprite pixels are canvas units.

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Image : public Graphic, public SpriteHolder {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal fills start from the left or the right, vertical ones from the bottom or the top;
    /// a radial fill starts from the centre of that edge.
    enum class FillOrigin { Left, Right, Bottom, Top };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    float fillAmount = 1; ///< 0..1
    bool fillClockwise = true;
    /// Simple and filled images keep the sprite's shape, centred in the rectangle.
    bool preserveAspect = false;
    render::MaterialPtr material; ///< the values its look reads; may be null

    render::SpritePtr sprite() const override { return sprite_; }
    void setSprite(render::SpritePtr s) override { sprite_ = std::move(s); }

    /// Sizes the rectangle to the sprite's pixels.
    void setNativeSize();

    void drawInto(render::DrawList& list, const Affine& toWindow, float alpha, const Box& box) override;

private:
    render::SpritePtr sprite_;
};

} // namespace engine::ui
