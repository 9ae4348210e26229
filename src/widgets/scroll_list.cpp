/*
 * Builds one kind of clipped, vertically scrolling frame and puts either a column or a grid layout
 * on its content. Both builders call scrollFrame first, since the layout is added to the content
 * object it returns. Options left at their defaults are then filled in from the theme.
 */
#include "widgets/scroll_list.h"

#include "engine/scene/object.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "widgets/parts.h"
#include "widgets/theme.h"

namespace widgets {

namespace ui = engine::ui;

namespace {

ScrollParts scrollFrame(engine::Object& parent, const char* name) {
    auto& root = parent.addChild(name);
    auto& rect = stretch(root, 0, 0, 0, 0);
    // Drags that start between the cards still scroll.
    auto& hit = root.add<ui::Image>();
    hit.color = engine::colors::clear;
    root.add<ui::Mask>();
    auto& content = root.addChild("Content");
    auto& cr = ui::Rect::of(content);
    // Anchored along the viewport's top edge with the pivot on that edge, so added height extends
    // downwards. The width follows the viewport, which is why the fitter handles only the height.
    cr.anchorMin = {0, 1};
    cr.anchorMax = {1, 1};
    cr.pivot = {0.5f, 1};
    cr.sizeDelta = {0, 0};
    cr.anchoredPosition = {0, 0};
    auto& fitter = content.add<ui::ContentFitter>();
    fitter.fitWidth = false;
    fitter.fitHeight = true;
    auto& view = root.add<ui::ScrollView>();
    view.content = cr;
    view.horizontal = false;
    view.vertical = true;
    return {root, rect, view, content};
}

} // namespace

ScrollParts scrollList(engine::Object& parent, const ListOptions& o) {
    const Theme& t = theme();
    ScrollParts p = scrollFrame(parent, "List");
    auto& layout = p.content->add<ui::VerticalLayout>();
    layout.spacing = o.spacing > 0 ? o.spacing : t.gap;
    // Padding of 0 is a real choice and means none, so its default is negative; a spacing of 0
    // means the theme's value.
    float pad = o.padding >= 0 ? o.padding : t.gap;
    layout.padding = {pad, pad, pad, pad};
    layout.controlChildWidth = true;
    layout.childAlignment = ui::Alignment::UpperCenter;
    return p;
}

ScrollParts grid(engine::Object& parent, const GridOptions& o) {
    const Theme& t = theme();
    ScrollParts p = scrollFrame(parent, "Grid");
    auto& layout = p.content->add<ui::GridLayout>();
    // The x alone decides whether the given size is used, so set both axes.
    layout.cellSize = o.cellSize.x > 0 ? o.cellSize : t.cardSize;
    float s = o.spacing > 0 ? o.spacing : t.padding * 0.75f;
    layout.cellSpacing = {s, s};
    layout.columns = o.columns;
    float pad = o.padding >= 0 ? o.padding : t.gap;
    layout.padding = {pad, pad, pad, pad};
    layout.childAlignment = ui::Alignment::UpperCenter;
    return p;
}

} // namespace widgets
