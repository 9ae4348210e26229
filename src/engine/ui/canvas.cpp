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

namespace engine::ui {

namespace {
std::vector<Canvas*> enabledCanvases;
std::uint64_t nextSequence = 1;

void layoutTree(Object& o) {
    for (std::size_t i = 0; i < o.children().size(); ++i) {
        Object& ch = *o.children()[i];
        if (ch.activeSelf()) layoutTree(ch);
    }
    if (auto* f = o.find<ContentFitter>(); f && f->enabled()) f->fit();
    if (auto* g = o.find<LayoutGroup>(); g && g->enabled()) {
        g->arrange();
        // Children whose size it set place their own children again.
        if (g->controlsChildSizes())
            for (Rect* r : g->laidOutChildren())
                if (auto* inner = r->object().find<LayoutGroup>(); inner && inner->enabled())
                    inner->arrange();
    }
}

void settleTree(Object& o) {
    if (auto* r = o.find<Rect>()) r->settle();
    for (std::size_t i = 0; i < o.children().size(); ++i) {
        Object& ch = *o.children()[i];
        if (ch.activeSelf()) settleTree(ch);
    }
}

class DrawWalker : public detail::Walker {
public:
    explicit DrawWalker(render::DrawList& list) : list_(list) {}
    void graphic(Graphic& g, const Affine& toWindow, const detail::WalkState& s) override {
        if (s.alpha * g.color.a <= 0) return;
        world().guarded("drawing", &g, [&] { g.drawInto(list_, toWindow, s.alpha); });
    }
    void pushClip(const render::ClipRect& c) override { list_.pushClip(c); }
    void popClip() override { list_.popClip(); }

private:
    render::DrawList& list_;
};
} // namespace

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

void layoutCanvases() {
    for (Canvas* c : Canvas::all()) {
        layoutTree(c->object());
        settleTree(c->object());
    }
}

void drawCanvases(render::DrawList& list) {
    layoutCanvases();
    DrawWalker w(list);
    for (Canvas* c : Canvas::all()) detail::walk(*c, w);
}

} // namespace engine::ui
