/*
 * Lays tabs out from left to right and keeps one shown as selected. A click goes through
 * TabBar::select, which restyles the row and then signals if the index changed. While building,
 * tabBar makes the first selection before adding the caller's handler, so that selection is not
 * reported to it.
 */
#include "widgets/tab_bar.h"

#include "engine/render/assets.h"
#include "engine/scene/object.h"
#include "widgets/parts.h"
#include "widgets/press_feedback.h"
#include "widgets/theme.h"

#include <algorithm>

namespace widgets {

namespace ui = engine::ui;

namespace {
// Tabs behind the selected one stand this much lower.
constexpr float tuck = 14;
} // namespace

Tab tab(engine::Object& parent, const std::string& text, float minWidth) {
    const Theme& t = theme();
    float w = std::max({minWidth, t.minTouch, std::ceil(measureText(text, t.button).x + 2 * t.labelInset)});
    auto& root = parent.addChild("Tab " + text);
    auto& rect = place(root, {0.5f, 0}, {0, 0}, {w, t.tabHeight});
    auto& face = root.add<ui::Image>();
    face.type = ui::Image::Type::Sliced;
    auto& button = root.add<ui::Button>();
    givePressFeedback(button);
    // A tab grows from its foot, where it meets the panel.
    rect.pivot = {0.5f, 0};
    // place raised the position by half the height to suit a middle pivot; with the pivot at the
    // foot, 0 rests the tab on its parent's bottom edge.
    rect.anchoredPosition = {0, 0};
    auto& label = addLabel(root, "Label", text, t.button);
    fitWithin(label);
    Tab tb{root, rect, button, face, label};
    setTabSelected(tb, false);
    return tb;
}

void setTabSelected(const Tab& tb, bool selected) {
    const Theme& t = theme();
    tb.face->setSprite(engine::render::assets().sprite(selected ? "ui/tab_selected" : "ui/tab"));
    float h = selected ? t.tabHeight : t.tabHeight - tuck;
    tb.rect->sizeDelta.y = h;
    tb.rect->anchoredPosition.y = selected ? 0 : 0;
    // The label sits in the part of the tab that shows above the panel.
    stretch(tb.label->object(), t.labelInset * 0.5f, selected ? 14 : 16, t.labelInset * 0.5f,
            selected ? 8 : 14);
    tb.label->color = selected ? t.ink : engine::lerp(t.ink, t.wood.shade, 0.35f);
}

void TabBar::selectWithoutNotify(int index) {
    // Without tabs the upper bound below would be -1, less than the lower one, which std::clamp
    // does not allow.
    if (tabs.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(tabs.size()) - 1);
    selected_ = index;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i)
        if (tabs[i].root) setTabSelected(tabs[i], i == index);
}

void TabBar::select(int index) {
    int before = selected_;
    selectWithoutNotify(index);
    // Compares the clamped index: with three tabs and the last selected, select(7) signals
    // nothing.
    if (selected_ != before) onSelected(selected_);
}

TabBarParts tabBar(engine::Object& parent, const TabBarOptions& o) {
    const Theme& t = theme();
    auto& root = parent.addChild("Tabs");
    auto& bar = root.add<TabBar>();
    float minWidth = o.minTabWidth > 0 ? o.minTabWidth : t.tabWidth;
    float x = 0;
    for (int i = 0; i < static_cast<int>(o.tabs.size()); ++i) {
        Tab tb = tab(root, o.tabs[i], minWidth);
        tb.rect->anchorMin = tb.rect->anchorMax = {0, 0};
        float w = tb.rect->sizeDelta.x;
        // The pivot is in the middle of the width, so x marks the tab's left edge. Widths of 160
        // and 200 with a gap of 20 give centres at 80 and 270.
        tb.rect->anchoredPosition = {x + w * 0.5f, 0};
        x += w + t.gap * 0.5f;
        engine::Ref<TabBar> ref(bar);
        // The captured i must stay the tab's position in bar.tabs, as select looks it up there.
        tb.button->onClick.add([ref, i] {
            if (auto* b = ref.tryGet()) b->select(i);
        });
        bar.tabs.push_back(tb);
    }
    // Takes off the half gap after the last tab; an empty row would go negative without the max.
    float width = std::max(0.0f, x - t.gap * 0.5f);
    auto& rect = place(root, {0.5f, 0.5f}, {0, 0}, {width, t.tabHeight});
    bar.selectWithoutNotify(o.selected);
    if (o.onSelected) bar.onSelected.add(o.onSelected);
    return {root, rect, bar};
}

} // namespace widgets
