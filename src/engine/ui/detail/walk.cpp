#include "engine/ui/detail/walk.h"

#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>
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

render::ClipRect windowBounds(const Box& b, const Affine& toWindow) {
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

    /// `node` is `o`'s place in the tree, when walking through one; `parentBox` is what `boxOf` gives
    /// for o's parent, handed down so that no rectangle looks up its parents again.
    void visit(Object& o, int node, const Affine& toWindow, WalkState state, const Box& parentBox) {
        const ShownTree::Node* n = tree ? &tree->nodes()[static_cast<std::size_t>(node)] : nullptr;
        AlphaGroup* group = n ? n->alphaGroup : o.find<AlphaGroup>();
        if (group && group->enabled()) {
            state.alpha *= group->alpha;
            state.interactable = state.interactable && group->interactable;
            state.blocks = state.blocks && group->blocksTouches;
        }
        // The box that `boxOf` gives for this object.
        Rect* r = n ? n->rect : o.find<Rect>();
        Box box;
        if (n ? n->canvas : o.find<Canvas>() != nullptr)
            box = boxOf(o);
        else if (r)
            box = r->localBoxIn(parentBox);
        std::size_t viewportMark = viewports.size();
        bool clips = false;
        auto part = [&](Component& c, Graphic* g, bool mask, ScrollView* v) {
            if (!c.isActiveAndEnabled()) return;
            // A graphic always has a rectangle: its box is the one the walk carries.
            if (g) walker.graphic(*g, toWindow, state, box);
            if (mask) clips = true;
            if (v) viewports.push_back(&v->viewportObject());
        };
        if (n) {
            const auto& parts = tree->parts();
            for (int i = n->firstPart; i < n->firstPart + n->partCount; ++i) {
                const auto& p = parts[static_cast<std::size_t>(i)];
                part(*p.component, p.graphic, p.mask, p.scroll);
            }
        } else {
            for (auto& c : o.components())
                part(*c, dynamic_cast<Graphic*>(c.get()), dynamic_cast<Mask*>(c.get()) != nullptr,
                     dynamic_cast<ScrollView*>(c.get()));
        }
        if (o.childCount() == 0) {
            viewports.resize(viewportMark);
            return;
        }
        if (!clips) clips = std::find(viewports.begin(), viewports.end(), &o) != viewports.end();
        bool clipped = clips && r;
        if (clipped) {
            render::ClipRect c = windowBounds(box, toWindow);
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
            visit(ch, at, toWindow * Affine::trs(ch.localPosition, ch.localRotation, ch.localScale), state,
                  box);
        };
        if (n) {
            const auto& nodes = tree->nodes();
            for (int i = n->first; i < n->first + n->count; ++i)
                visitChild(*nodes[static_cast<std::size_t>(i)].object, i);
        } else {
            for (std::size_t i = 0; i < o.children().size(); ++i) {
                Object& ch = *o.children()[i];
                if (ch.activeSelf()) visitChild(ch, -1);
            }
        }
        if (clipped) walker.popClip();
        viewports.resize(viewportMark);
    }
};

} // namespace

void ShownTree::gather(Object& root) {
    nodes_.clear();
    parts_.clear();
    unused_ = 0;
    nodes_.push_back({&root});
    expand(0);
    version_ = Object::treeVersion();
}

void ShownTree::refresh(Object& root) {
    // Once more nodes are left behind than are in use, a fresh gathering packs them again.
    if (nodes_.empty() || nodes_.front().object != &root || unused_ * 2 > nodes_.size()) {
        gather(root);
        return;
    }
    if (root.subtreeChange() > version_) refreshNode(0);
    version_ = Object::treeVersion();
}

std::size_t ShownTree::below(int node) const {
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    std::size_t count = static_cast<std::size_t>(n.count);
    for (int i = n.first; i < n.first + n.count; ++i) count += below(i);
    return count;
}

void ShownTree::refreshNode(int node) {
    const Node& n = nodes_[static_cast<std::size_t>(node)];
    if (n.object->ownChange() > version_) {
        // Its children or components changed: its subtree is gathered again at the end of the list
        // (the nodes below it are left unused; their objects may be gone and are not looked at).
        unused_ += below(node);
        expand(node);
        return;
    }
    const int first = n.first, count = n.count;
    for (int i = first; i < first + count; ++i)
        if (nodes_[static_cast<std::size_t>(i)].object->subtreeChange() > version_) refreshNode(i);
}

/// What the interface passes make of a component, by its class: worked out once per class, since the
/// tree is gathered again each time a row of a list shows or hides, and layouts measure every row.
unsigned kindOf(const Component& c) {
    static std::unordered_map<const std::type_info*, unsigned> kinds;
    const std::type_info* type = &typeid(c);
    if (auto it = kinds.find(type); it != kinds.end()) return it->second;
    unsigned k = 0;
    if (dynamic_cast<const Canvas*>(&c)) k |= IsCanvas;
    if (dynamic_cast<const Rect*>(&c)) k |= IsRect;
    if (dynamic_cast<const AlphaGroup*>(&c)) k |= IsAlphaGroup;
    if (dynamic_cast<const ContentFitter*>(&c)) k |= IsFitter;
    if (dynamic_cast<const LayoutGroup*>(&c)) k |= IsLayout;
    if (dynamic_cast<const Graphic*>(&c)) k |= IsGraphic;
    if (dynamic_cast<const ScrollView*>(&c)) k |= IsScroll;
    if (dynamic_cast<const Mask*>(&c)) k |= IsMask;
    if (dynamic_cast<const Label*>(&c)) k |= IsLabel;
    if (dynamic_cast<const Image*>(&c)) k |= IsImage;
    kinds.emplace(type, k);
    return k;
}

unsigned kindsOn(const Object& o) {
    unsigned all = 0;
    for (auto& c : o.components()) all |= kindOf(*c);
    return all;
}

void ShownTree::describe(Node& n) {
    const Object& o = *n.object;
    n.firstPart = static_cast<int>(parts_.size());
    unsigned all = 0;
    for (auto& c : o.components()) {
        unsigned k = kindOf(*c);
        all |= k;
        if (k & (IsGraphic | IsScroll | IsMask))
            parts_.push_back({c.get(), k & IsGraphic ? static_cast<Graphic*>(c.get()) : nullptr,
                              k & IsScroll ? static_cast<ScrollView*>(c.get()) : nullptr, (k & IsMask) != 0});
    }
    n.partCount = static_cast<int>(parts_.size()) - n.firstPart;
    // As `find` gives them: the first of each kind that is not on its way out.
    n.canvas = (all & IsCanvas) && o.find<Canvas>();
    n.rect = all & IsRect ? o.find<Rect>() : nullptr;
    n.alphaGroup = all & IsAlphaGroup ? o.find<AlphaGroup>() : nullptr;
    n.fitter = all & IsFitter ? o.find<ContentFitter>() : nullptr;
    n.layout = all & IsLayout ? o.find<LayoutGroup>() : nullptr;
}

void ShownTree::expand(int node) {
    // Each node's shown children sit side by side, so a pass over them never touches a hidden one.
    describe(nodes_[static_cast<std::size_t>(node)]);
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
    w.visit(root, 0, canvasToWindow() * root.worldMatrix(), WalkState{},
            root.parent() ? boxOf(*root.parent()) : Box{});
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
