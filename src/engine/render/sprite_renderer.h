#pragma once
/// A sprite in the world: drawn at its pivot on the object, tinted, flipped, and either at its own
/// size (simple), stretched to a size keeping its border (sliced), or repeated over a size (tiled).

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/scene/tint.h"

#include <string>

namespace engine::render {

enum class DrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Drawable, public Tintable, public SpriteHolder {
public:
    Color color = colors::white;
    bool flipX = false; ///< mirrored about the pivot
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size{1, 1};      ///< world units, for sliced and tiled drawing
    MaterialPtr material; ///< the values its look reads; may be null

    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr sprite) : sprite_(std::move(sprite)) {}
    /// The picture of that name from the assets.
    explicit SpriteRenderer(const std::string& pictureName);

    // Picture and colour
    SpritePtr sprite() const override { return sprite_; }
    void setSprite(SpritePtr s) override { sprite_ = std::move(s); }
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    /// The drawn rectangle in local units (left, bottom, right, top), before flipping.
    Vec4 localBounds() const;

    void draw(DrawList& list, const DrawContext& context, const Affine& toWindow) override;

private:
    SpritePtr sprite_;
};

} // namespace engine::render
