#include "engine/ui/detail/walk.h"

#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <vector>

namespace engine::ui::detail {

Affine canvasToWindow() {
    float s = screen().canvasScale();
    return {s, 0, 0, -s, 0, Screen::canvasHeight * s, 0};
}

bool clipContains(const render::ClipRect& c, Vec2 p) {
    return p.x >= c.x && p.y >= c.y && p.x <= c.x + c.width && p.y <= c.y + c.height;
}

namespace {

render::ClipRect windowBounds(const Rect& r, const Affine& toWindow) {
    Box b = r.localBox();
    Vec2 corners[4] = {b.min, {b.max().x, b.min.y}, b.max(), {b.min.x, b.max().y}};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 c : corners) {
        Vec3 w = toWindow.apply({c.x, c.y, 0});
        lo = glm::min(lo, Vec2{w.x, w.y});
        hi = glm::max(hi, Vec2{w.x, w.y});
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

render::ClipRect intersect(const render::ClipRect& a, const render::ClipRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Walk {
    Walker& walker;
    const ShownTree* tree = nullptr;
    std::vector<const Object*> viewports; ///< of the scroll views met on the way down

    /// `node` is `o`'s place in the tree, when walking through one.
    void visit(Object& o, int node, const Affine& toWindow, WalkState state) {
        if (auto* g = o.find<AlphaGroup>(); g && g->enabled()) {
            state.alpha *= g->alpha;
            state.interactable = state.interactable && g->interactable;
            state.blocks = state.blocks && g->blocksTouches;
        }
        std::size_t viewportMark = viewports.size();
        bool clips = false;
        for (auto& c : o.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* g = dynamic_cast<Graphic*>(c.get())) walker.graphic(*g, toWindow, state);
            if (dynamic_cast<Mask*>(c.get())) clips = true;
            if (auto* v = dynamic_cast<ScrollView*>(c.get())) viewports.push_back(&v->viewportObject());
        }
        if (o.childCount() == 0) {
            viewports.resize(viewportMark);
            return;
        }
        if (!clips) clips = std::find(viewports.begin(), viewports.end(), &o) != viewports.end();
        Rect* r = clips ? o.find<Rect>() : nullptr;
        if (r) {
            render::ClipRect c = windowBounds(*r, toWindow);
            state.clip = state.clipped ? intersect(state.clip, c) : c;
            state.clipped = true;
            // Nothing below an empty clip can be seen or touched.
            if (state.clip.width <= 0 || state.clip.height <= 0) {
                viewports.resize(viewportMark);
                return;
            }
            walker.pushClip(state.clip);
        }
        auto visitChild = [&](Object& ch, int at) {
            visit(ch, at, toWindow * Affine::trs(ch.localPosition, ch.localRotation, ch.localScale), state);
        };
        if (tree) {
            const auto& nodes = tree->nodes();
            const ShownTree::Node& n = nodes[static_cast<std::size_t>(node)];
            for (int i = n.first; i < n.first + n.count; ++i)
                visitChild(*nodes[static_cast<std::size_t>(i)].object, i);
        } else {
            for (std::size_t i = 0; i < o.children().size(); ++i) {
                Object& ch = *o.children()[i];
                if (ch.activeSelf()) visitChild(ch, -1);
            }
        }
        if (r) walker.popClip();
        viewports.resize(viewportMark);
    }
};

} // namespace

void ShownTree::gather(Object& root) {
    nodes_.clear();
    nodes_.push_back({&root});
    expand(0);
}

void ShownTree::expand(int node) {
    // Each node's shown children sit side by side, so a pass over them never touches a hidden one.
    const Object& o = *nodes_[static_cast<std::size_t>(node)].object;
    int first = static_cast<int>(nodes_.size());
    for (const auto& ch : o.children())
        if (ch->activeSelf()) nodes_.push_back({ch.get()});
    int count = static_cast<int>(nodes_.size()) - first;
    nodes_[static_cast<std::size_t>(node)].first = first;
    nodes_[static_cast<std::size_t>(node)].count = count;
    for (int i = first; i < first + count; ++i) expand(i);
}

void walk(Canvas& canvas, Walker& walker, const ShownTree* tree) {
    Object& root = canvas.object();
    if (!root.activeInHierarchy()) return;
    Walk w{walker, tree, {}};
    w.visit(root, 0, canvasToWindow() * root.worldMatrix(), WalkState{});
}

bool isPassive(const Component& c) {
    return dynamic_cast<const Rect*>(&c) || dynamic_cast<const Graphic*>(&c) ||
           dynamic_cast<const Canvas*>(&c) || dynamic_cast<const AlphaGroup*>(&c) ||
           dynamic_cast<const Mask*>(&c) || dynamic_cast<const LayoutGroup*>(&c) ||
           dynamic_cast<const ContentFitter*>(&c);
}

bool reacts(const Object& o) {
    for (auto& c : o.components())
        if (!isPassive(*c)) return true;
    return false;
}

Object& touchTargetFor(Object& hit) {
    for (Object* o = &hit; o; o = o->parent()) {
        if (reacts(*o)) return *o;
        if (o->find<Canvas>()) break;
    }
    return hit;
}

} // namespace engine::ui::detail
