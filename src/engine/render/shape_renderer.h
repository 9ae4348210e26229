#pragma once
/// A filled polygon (concave allowed) in the object's local space: flat colour, or a texture repeated
/// over it; with an optional outline.

#include "engine/render/drawable.h"
#include "engine/render/geometry.h"
#include "engine/scene/tint.h"

#include <vector>

namespace engine::render {

class ShapeRenderer : public Drawable, public Tintable {
public:
    Color color = colors::white;
    TexturePtr texture;     ///< repeated over the shape; null: flat colour
    Vec2 tileSize{1, 1};    ///< local units covered by one copy of the texture
    float outlineWidth = 0; ///< world units; 0: none
    Color outlineColor = colors::black;

    ShapeRenderer() = default;
    explicit ShapeRenderer(std::vector<Vec2> outline) { setPoints(std::move(outline)); }

    // The outline, in local units, in either winding
    void setPoints(std::vector<Vec2> outline);
    const std::vector<Vec2>& points() const { return points_; }
    /// The fill's triangles as last cut (for tests).
    const Mesh& mesh();

    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    void draw(DrawList& list, const DrawContext& context, const Affine& toWindow) override;

private:
    std::vector<Vec2> points_;
    Mesh mesh_;
    bool dirty_ = true;
    bool tiled_ = false;
    Vec2 meshTile_{0, 0};
};

} // namespace engine::render
