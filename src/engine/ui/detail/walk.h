#pragma once
// The walk over a canvas in drawing order that drawing, touching and the target list share: what is
// shown, its transform to window pixels, the clip around it and its alpha groups' effect.

#include "engine/render/draw_list.h"
#include "engine/scene/math.h"

#include <vector>

namespace engine {
class Object;
class Component;
} // namespace engine

namespace engine::ui {
class Canvas;
class Graphic;
class Rect;
} // namespace engine::ui

namespace engine::ui::detail {

struct WalkState {
    bool clipped = false;
    render::ClipRect clip; ///< window pixels, when clipped
    float alpha = 1;
    bool interactable = true;
    bool blocks = true;
};

class Walker {
public:
    virtual ~Walker() = default;
    /// An enabled graphic of a shown object, in drawing order.
    virtual void graphic(Graphic& g, const Affine& toWindow, const WalkState& state) = 0;
    virtual void pushClip(const render::ClipRect&) {}
    virtual void popClip() {}
};

/// Canvas units (y up) to window pixels (y down).
Affine canvasToWindow();
bool clipContains(const render::ClipRect& clip, Vec2 window);

/// The shown objects under a canvas, each with its shown children in order, gathered once so that the
/// passes of one frame look at hidden objects only once. Valid until the tree changes.
class ShownTree {
public:
    struct Node {
        Object* object;
        int first = 0; ///< its shown children are nodes [first, first + count)
        int count = 0;
    };
    /// Gathers `root` (node 0) and everything shown below it.
    void gather(Object& root);
    const std::vector<Node>& nodes() const { return nodes_; }

private:
    void expand(int node);
    std::vector<Node> nodes_;
};

/// Walks one canvas in drawing order; with `tree` (gathered from the canvas), through its nodes.
void walk(Canvas& canvas, Walker& walker, const ShownTree* tree = nullptr);

/// Whether a component only shapes or draws (rectangles, graphics, layouts, groups, masks): touches
/// that land on an object with nothing else go up to the control or behaviour above it.
bool isPassive(const Component& c);
/// The object a touch landing on `hit` goes to.
Object& touchTargetFor(Object& hit);
/// Whether anything on `o` may answer a touch.
bool reacts(const Object& o);

} // namespace engine::ui::detail
