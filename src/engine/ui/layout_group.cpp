#include "engine/ui/layout_group.h"

#include "engine/scene/object.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/detail/walk.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

namespace engine::ui {

std::vector<Rect*> LayoutGroup::laidOutChildren() const {
    std::vector<Rect*> out;
    for (auto& ch : object().children())
        if (ch->activeSelf() && !ch->destroying())
            if (auto* r = ch->find<Rect>()) out.push_back(r);
    return out;
}

Vec2 LayoutGroup::alignmentShare() const {
    int i = static_cast<int>(childAlignment);
    return {static_cast<float>(i % 3) * 0.5f, 1 - static_cast<float>(i / 3) * 0.5f};
}

void LayoutGroup::place(Rect& child, const Box& box, Vec2 min, Vec2 size) {
    // Anchored at the top left of the parent, so that a list growing downwards keeps its places.
    Vec2 topLeft{box.min.x, box.max().y};
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    child.anchoredPosition = min + child.pivot * size - topLeft;
}

Vec2 preferredSizeOf(const Object& o) { return preferredSizeOf(o, o.parent() ? boxOf(*o.parent()) : Box{}); }

Vec2 preferredSizeOf(const Object& o, const Box& parent) {
    // Most measured children (a list's rows) are plain rectangles: one look at the kinds of their
    // components spares searching them for each kind that could size them.
    const unsigned kinds = detail::kindsOn(o);
    if (auto* g = kinds & detail::IsLayout ? o.find<LayoutGroup>() : nullptr; g && g->enabled())
        return g->preferredSize();
    Rect* r = o.find<Rect>();
    Vec2 now = r ? r->sizeIn(parent) : Vec2{0, 0};
    if (auto* l = kinds & detail::IsLabel ? o.find<Label>() : nullptr; l && l->enabled()) {
        Vec2 oneLine = l->preferredSize(0);
        return {oneLine.x, l->preferredSize(now.x).y};
    }
    if (auto* i = kinds & detail::IsImage ? o.find<Image>() : nullptr; i && i->enabled() && i->sprite())
        return {i->sprite()->width, i->sprite()->height};
    return now;
}

void ContentFitter::fit() {
    Rect& r = Rect::of(object());
    Vec2 size = r.size();
    const unsigned kinds = detail::kindsOn(object());
    if (auto* l = kinds & detail::IsLabel ? object().find<Label>() : nullptr;
        l && l->enabled() && !(kinds & detail::IsLayout && object().find<LayoutGroup>())) {
        // Text: the width first, then the height it takes at that width.
        if (fitWidth) size.x = l->preferredSize(0).x;
        if (fitHeight) size.y = l->preferredSize(size.x).y;
    } else {
        Vec2 want = preferredSizeOf(object());
        if (fitWidth) size.x = want.x;
        if (fitHeight) size.y = want.y;
    }
    r.setSize(size);
}

} // namespace engine::ui
