#pragma once
// The walk over a canvas in drawing order that drawing, touching and the target list share: what is
// shown, its transform to window pixels, the clip around it and its alpha groups' effect.

#include "engine/render/draw_list.h"
#include "engine/scene/math.h"

#include <cstdint>
#include <vector>

namespace engine {
class Object;
class Component;
} // namespace engine

namespace engine::ui {
class AlphaGroup;
class Canvas;
class ContentFitter;
class Graphic;
class LayoutGroup;
class Rect;
class ScrollView;
struct Box;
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
    /// An enabled graphic of a shown object, in drawing order; `box` is its rectangle in its local space.
    virtual void graphic(Graphic& g, const Affine& toWindow, const WalkState& state, const Box& box) = 0;
    virtual void pushClip(const render::ClipRect&) {}
    virtual void popClip() {}
};

/// Canvas units (y up) to window pixels (y down).
Affine canvasToWindow();
bool clipContains(const render::ClipRect& clip, Vec2 window);

/// The kinds of component the interface passes tell apart.
enum Kind : unsigned {
    IsCanvas = 1,
    IsRect = 2,
    IsAlphaGroup = 4,
    IsFitter = 8,
    IsLayout = 16,
    IsGraphic = 32,
    IsScroll = 64,
    IsMask = 128,
    IsLabel = 256,
    IsImage = 512,
};
/// The kinds a component is of, learnt once per class.
unsigned kindOf(const Component& c);
/// The kinds of all of an object's components (those on their way out too): an object without a kind
/// need not be searched for it.
unsigned kindsOn(const Object& o);

/// The shown objects under a canvas, each with its shown children in order and the components the
/// interface passes look at, gathered once so that the passes of one frame look at hidden objects
/// and at the kinds of components only once. Valid until the tree changes.
class ShownTree {
public:
    /// A component that draws or clips, in its object's component order.
    struct Part {
        Component* component;
        Graphic* graphic = nullptr;
        ScrollView* scroll = nullptr;
        bool mask = false;
    };
    struct Node {
        Object* object;
        int first = 0; ///< its shown children are nodes [first, first + count)
        int count = 0;
        int firstPart = 0; ///< its parts are parts [firstPart, firstPart + partCount)
        int partCount = 0;
        bool canvas = false;
        Rect* rect = nullptr;
        AlphaGroup* alphaGroup = nullptr;
        ContentFitter* fitter = nullptr;
        LayoutGroup* layout = nullptr;
    };
    /// Gathers `root` (node 0) and everything shown below it.
    void gather(Object& root);
    /// Brings the tree gathered from `root` up to date: only the objects whose shown children or
    /// components changed since are gathered again, with what is below them.
    void refresh(Object& root);
    const std::vector<Node>& nodes() const { return nodes_; }
    const std::vector<Part>& parts() const { return parts_; }

private:
    void expand(int node);
    void describe(Node& n);
    void refreshNode(int node);
    /// The nodes below `node`.
    std::size_t below(int node) const;
    std::vector<Node> nodes_;
    std::vector<Part> parts_;
    std::uint64_t version_ = 0; ///< the tree version it was last brought up to
    std::size_t unused_ = 0;    ///< nodes left behind by gathering a subtree again
};

/// The shown tree that the last layout gathered for `canvas`, while the object tree is unchanged;
/// null otherwise.
const ShownTree* currentTree(const Canvas& canvas);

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
