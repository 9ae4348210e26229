/*
 * Each update recounts the filled rows, sizes the content from that count, works out the band from
 * the scroll position, then places and switches the rows. The count comes first because both the
 * height and the choice of rows rest on it.
 */
#include "placement/row_window.h"

#include "engine/scene/object.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "placement/active_mark.h"

namespace placement {

// `index` must be an existing child. A mark is looked up again if its reference has emptied, and a
// row without a first card or mark counts as unfilled.
bool RowWindow::filled(int index) {
    const auto at = static_cast<std::size_t>(index);
    if (at >= marks_.size()) marks_.resize(at + 1);
    auto* mark = marks_[at].tryGet();
    if (!mark) {
        auto& row = object().child(index);
        mark = row.childCount() > 0 ? row.child(0).find<ActiveMark>() : nullptr;
        if (!mark) return false;
        marks_[at] = *mark;
    }
    return mark->active;
}

// Anchored to the content's top edge and stretched across it, so y runs negative downwards. With
// height 100, spacing 10, no top padding and a pivot of 0.5, row 2 lies at -220 - 50 = -270.
void RowWindow::place(engine::Object& row, int index) const {
    auto& r = engine::ui::Rect::of(row);
    const engine::Vec2 at{0, -padTop - static_cast<float>(index) * (rowHeight + spacing) -
                                 rowHeight * (1 - r.pivot.y)};
    const engine::Vec2 size{-2 * padSides, rowHeight};
    // A row already in place is left alone, so `settle` runs only after a change.
    if (r.anchorMin == engine::Vec2{0, 1} && r.anchorMax == engine::Vec2{1, 1} && r.anchoredPosition == at &&
        r.sizeDelta == size)
        return;
    r.anchorMin = {0, 1};
    r.anchorMax = {1, 1};
    r.sizeDelta = size;
    r.anchoredPosition = at;
    r.settle();
}

void RowWindow::update() {
    auto& content = object();
    const int rows = content.childCount();
    // The filled rows come first and stay filled: the count moves only at its edge.
    filled_ = std::min(filled_, rows);
    while (filled_ > 0 && !filled(filled_ - 1)) --filled_;
    while (filled_ < rows && filled(filled_)) ++filled_;

    auto& rect = engine::ui::Rect::of(content);
    const float n = static_cast<float>(filled_);
    // Three rows of 100 with spacing 10 take 320 plus the padding; the test for zero keeps an
    // empty list from subtracting a spacing.
    const float height = padTop + padBottom + (filled_ > 0 ? n * rowHeight + (n - 1) * spacing : 0);
    if (rect.sizeDelta.y != height) rect.sizeDelta.y = height;

    // The band, as distances below the content's top: the content's top is `scrolled` above the view's.
    const auto* v = view.tryGet();
    const auto* viewRect = v ? v->viewportObject().find<engine::ui::Rect>() : nullptr;
    const float viewHeight = viewRect ? viewRect->size().y : 0;
    const float scrolled = rect.anchoredPosition.y;
    const float from = scrolled - margin, to = scrolled + viewHeight + margin;

    for (int i = 0; i < rows; ++i) {
        auto& row = content.child(i);
        const float top = padTop + static_cast<float>(i) * (rowHeight + spacing);
        // With a band from 450 to 850 and the same sizes, row 4 (440 to 540) and row 7 (from 770)
        // are on, rows 3 and 8 off.
        const bool near = i < filled_ && top < to && top + rowHeight > from;
        if (near) place(row, i);
        if (row.activeSelf() != near) row.setActive(near);
    }
}

} // namespace placement
