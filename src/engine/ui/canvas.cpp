#include "engine/ui/canvas.h"

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/detail/walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect.h"
#include "engine/ui/signal.h"

#include <algorithm>
#include <memory>

namespace engine::ui {

namespace {
std::vector<Canvas*> enabledCanvases;
std::uint64_t nextSequence = 1;

/// Lays out a node after everything shown below it.
void layoutNode(const detail::ShownTree::Node& n) {
    if (auto* f = n.fitter; f && f->enabled()) f->fit();
    if (auto* g = n.layout; g && g->enabled()) {
        g->arrange();
        // Children whose size it set place their own children again.
        if (g->controlsChildSizes())
            for (Rect* r : g->laidOutChildren())
                if (auto* inner = detail::kindsOn(r->object()) & detail::IsLayout
                                      ? r->object().find<LayoutGroup>()
                                      : nullptr;
                    inner && inner->enabled())
                    inner->arrange();
    }
}

void layoutTree(const detail::ShownTree& tree, int node) {
    const auto& n = tree.nodes()[static_cast<std::size_t>(node)];
    for (int i = n.first; i < n.first + n.count; ++i) layoutTree(tree, i);
    layoutNode(n);
}

/// Settles `node` and its shown children top down; `parent` is what `boxOf` gives for its parent.
void settleTree(const detail::ShownTree& tree, int node, const Box& parent) {
    const auto& n = tree.nodes()[static_cast<std::size_t>(node)];
    Box box;
    if (n.canvas) {
        box = boxOf(*n.object);
    } else if (auto* r = n.rect) {
        r->settleIn(parent);
        box = r->localBoxIn(parent);
    }
    for (int i = n.first; i < n.first + n.count; ++i) settleTree(tree, i, box);
}

/// The shown trees of the canvases, each kept up to date by gathering again only what changed below
/// its objects: hidden objects cost nothing from frame to frame, and a list row that shows or hides
/// its cards costs no more than that row.
struct ShownTrees {
    struct Entry {
        Ref<Canvas> canvas; ///< the tree is dropped with its canvas, whatever is later made in its place
        detail::ShownTree tree;
    };
    std::uint64_t version = 0;
    std::vector<Canvas*> canvases;
    std::vector<std::unique_ptr<Entry>> trees; ///< one per canvas of `canvases`, in that order
};

ShownTrees& shownTrees() {
    static ShownTrees cache;
    return cache;
}

/// Lays out every canvas; leaves the shown tree of canvas i of `canvases` in shownTrees().trees[i].
void layoutAll(const std::vector<Canvas*>& canvases) {
    auto& cache = shownTrees();
    if (cache.canvases != canvases) {
        std::vector<std::unique_ptr<ShownTrees::Entry>> trees;
        for (Canvas* c : canvases) {
            auto it = std::find_if(cache.trees.begin(), cache.trees.end(),
                                   [c](const auto& e) { return e && e->canvas.tryGet() == c; });
            if (it != cache.trees.end()) {
                trees.push_back(std::move(*it));
            } else {
                trees.push_back(std::make_unique<ShownTrees::Entry>());
                trees.back()->canvas = Ref<Canvas>(c);
                trees.back()->tree.gather(c->object());
            }
        }
        cache.trees = std::move(trees);
        cache.canvases = canvases;
    }
    if (cache.version != Object::treeVersion()) {
        for (std::size_t i = 0; i < canvases.size(); ++i) cache.trees[i]->tree.refresh(canvases[i]->object());
        cache.version = Object::treeVersion();
    }
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        layoutTree(cache.trees[i]->tree, 0);
        const Object& root = canvases[i]->object();
        settleTree(cache.trees[i]->tree, 0, root.parent() ? boxOf(*root.parent()) : Box{});
    }
}

class DrawWalker : public detail::Walker {
public:
    explicit DrawWalker(render::DrawList& list) : list_(list) {}
    void graphic(Graphic& g, const Affine& toWindow, const detail::WalkState& s, const Box& box) override {
        if (s.alpha * g.color.a <= 0) return;
        world().guarded("drawing", &g, [&] { g.drawInto(list_, toWindow, s.alpha, box); });
    }
    void pushClip(const render::ClipRect& c) override { list_.pushClip(c); }
    void popClip() override { list_.popClip(); }

private:
    render::DrawList& list_;
};
} // namespace

namespace detail {
const ShownTree* currentTree(const Canvas& canvas) {
    auto& cache = shownTrees();
    if (cache.version != Object::treeVersion()) return nullptr;
    for (std::size_t i = 0; i < cache.canvases.size(); ++i)
        if (cache.canvases[i] == &canvas) return &cache.trees[i]->tree;
    return nullptr;
}
} // namespace detail

void Canvas::onEnable() {
    sequence_ = nextSequence++;
    enabledCanvases.push_back(this);
}

void Canvas::onDisable() { std::erase(enabledCanvases, this); }

std::vector<Canvas*> Canvas::all() {
    auto out = enabledCanvases;
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->order != b->order ? a->order < b->order : a->sequence_ < b->sequence_;
    });
    return out;
}

void layoutCanvases() { layoutAll(Canvas::all()); }

void drawCanvases(render::DrawList& list) {
    std::vector<Canvas*> canvases = Canvas::all();
    layoutAll(canvases);
    DrawWalker w(list);
    for (std::size_t i = 0; i < canvases.size(); ++i) {
        // A drawing that changed the tree leaves the rest to the plain walk.
        bool current = shownTrees().version == Object::treeVersion();
        detail::walk(*canvases[i], w, current ? &shownTrees().trees[i]->tree : nullptr);
    }
}

} // namespace engine::ui
