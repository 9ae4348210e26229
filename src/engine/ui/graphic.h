#pragma once
/// The base of everything drawn on a canvas (pictures and texts): a colour, whether it takes touches,
/// and the rectangle it fills. Its alpha is multiplied by that of the alpha groups around it.

#include "engine/scene/component.h"
#include "engine/scene/tint.h"

namespace engine::render {
class DrawList;
}

namespace engine::ui {

class Rect;
struct Box;

class Graphic : public Component, public Tintable {
public:
    Color color = colors::white;
    /// Whether touches stop here (and go to this object, or the control it belongs to).
    bool takesTouches = true;

    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    /// Its object's rectangle (added when missing).
    Rect& rect() const;
    /// The product of the alphas of the enabled alpha groups on its object and above.
    float groupAlpha() const;

    /// Adds its triangles to `list`; `toWindow` maps its local space to window pixels, `alpha`
    /// multiplies its colour's and `box` is its rectangle in its local space, as the layout left it.
    virtual void drawInto(render::DrawList& list, const Affine& toWindow, float alpha, const Box& box) = 0;
    /// Whether a point in its local space lands on it, its rectangle being `box`.
    virtual bool hitsLocal(Vec2 local, const Box& box) const;

    void awake() override;
};

} // namespace engine::ui
