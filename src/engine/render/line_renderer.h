#pragma once
/// A line through points, drawn with a width in world units, round joins and optionally closed.

#include "engine/render/drawable.h"
#include "engine/scene/tint.h"

#include <vector>

namespace engine::render {

class LineRenderer : public Drawable, public Tintable {
public:
    std::vector<Vec3> points; ///< world points, or the object's local points when `worldSpace` is off
    float width = 0.1f;       ///< world units
    Color color = colors::white;
    bool loop = false;      ///< join the last point back to the first
    bool roundEnds = false; ///< round caps at the two ends of an open line
    bool worldSpace = true;

    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    void draw(DrawList& list, const DrawContext& context, const Affine& toWindow) override;
};

} // namespace engine::render
