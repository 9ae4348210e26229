/*
 * Finds what lies under a window point by walking the canvases and gathering the graphics that
 * take touches, each with the matrix, clip state and box the walk gave it. `hitAt` searches that
 * list from the front, and both `reachableTargets` and `wheelAt` build on its answer. Only
 * `reachableTargets` lays the canvases out first; the others use the layout as it stands.
 */
#include "engine/ui/hit.h"

#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/detail/walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"

#include <algorithm>

namespace engine::ui {

namespace {

struct Candidate {
    Graphic* graphic;
    Affine toWindow;
    detail::WalkState state;
    Box box;
};

class CollectWalker : public detail::Walker {
public:
    std::vector<Candidate> found; ///< back to front
    void graphic(Graphic& g, const Affine& toWindow, const detail::WalkState& s, const Box& box) override {
        if (g.takesTouches && s.blocks) found.push_back({&g, toWindow, s, box});
    }
};

std::vector<Candidate> candidates() {
    CollectWalker w;
    for (Canvas* c : Canvas::all()) detail::walk(*c, w, detail::currentTree(*c));
    // A member of a local is not moved implicitly on return, so without the move the list would be
    // copied.
    return std::move(w.found);
}

bool lands(const Candidate& c, Vec2 window) {
    // The clip is tested in window pixels, before the point is taken into the graphic's local
    // space.
    if (c.state.clipped && !detail::clipContains(c.state.clip, window)) return false;
    Vec3 local = c.toWindow.inverse().apply({window.x, window.y, 0});
    return c.graphic->hitsLocal({local.x, local.y}, c.box);
}

Vec2 centreOnWindow(const Object& o) {
    Vec2 c = boxOf(o).center();
    Vec3 w = (detail::canvasToWindow() * o.worldMatrix()).apply({c.x, c.y, 0});
    return {w.x, w.y};
}

} // namespace

Hit hitAt(Vec2 window) {
    auto all = candidates();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (lands(*it, window)) return {it->graphic, &detail::touchTargetFor(it->graphic->object())};
    return {};
}

std::vector<Reachable> reachableTargets() {
    layoutCanvases();
    auto all = candidates();
    std::vector<Reachable> out;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        Object& target = detail::touchTargetFor(it->graphic->object());
        if (!detail::reacts(target)) continue;
        // A control with several graphics comes up once for each of them; it is listed once.
        if (std::any_of(out.begin(), out.end(), [&](const Reachable& r) { return r.target == &target; }))
            continue;
        for (Vec2 p : {centreOnWindow(target), centreOnWindow(it->graphic->object())}) {
            // A centre counts only if a real hit test there leads back to this target, which rules
            // out points covered by something else.
            if (hitAt(p).target == &target) {
                out.push_back({&target, p});
                break;
            }
        }
    }
    return out;
}

bool wheelAt(Vec2 window, Vec2 delta) {
    Hit hit = hitAt(window);
    if (!hit) return false;
    // Climbs from the graphic that was hit, so the innermost interactive scroll view takes the
    // wheel. The climb ends at the first object with a canvas.
    for (Object* o = &hit.graphic->object(); o; o = o->parent()) {
        for (auto& c : o->components())
            if (auto* v = dynamic_cast<ScrollView*>(c.get()); v && v->interactive()) {
                v->scrollBy(delta);
                return true;
            }
        if (o->find<Canvas>()) break;
    }
    return false;
}

} // namespace engine::ui
