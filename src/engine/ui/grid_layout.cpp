/*
 * Lays children out in equal cells, filling rows from the left and stacking them downwards.
 * `preferredSize` and `arrange` both take their columns from `columnCount` and cap them at the
 * number of children, so a short single row is measured and aligned by the cells it really has.
 */
#include "engine/ui/grid_layout.h"

#include "engine/scene/object.h"
#include "engine/ui/rect.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

int GridLayout::columnCount() const {
    if (columns > 0) return columns;
    float inner = boxOf(object()).size.x - padding.left - padding.right;
    float step = cellSize.x + cellSpacing.x;
    // One gap is added to the width because n cells have only n - 1 gaps. With 320 of room, cells
    // of 100 and gaps of 10, 330 / 110 gives 3 columns.
    int fit = step > 0 ? static_cast<int>(std::floor((inner + cellSpacing.x) / step)) : 1;
    return std::max(1, fit);
}

Vec2 GridLayout::preferredSize() const {
    int n = static_cast<int>(laidOutChildren().size());
    int cols = std::max(1, std::min(columnCount(), std::max(n, 1)));
    // Rounds up, so 7 children in 3 columns take 3 rows. Without children the height is the
    // padding alone.
    int rows = n > 0 ? (n + cols - 1) / cols : 0;
    auto span = [](int count, float cell, float gap) {
        return count > 0 ? static_cast<float>(count) * cell + static_cast<float>(count - 1) * gap : 0.0f;
    };
    return {span(cols, cellSize.x, cellSpacing.x) + padding.left + padding.right,
            span(rows, cellSize.y, cellSpacing.y) + padding.top + padding.bottom};
}

void GridLayout::arrange() {
    auto kids = laidOutChildren();
    if (kids.empty()) return;
    int n = static_cast<int>(kids.size());
    int cols = std::min(columnCount(), n);
    int rows = (n + cols - 1) / cols;
    Vec2 block{static_cast<float>(cols) * cellSize.x + static_cast<float>(cols - 1) * cellSpacing.x,
               static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * cellSpacing.y};
    Box box = boxOf(object());
    Vec2 inner{box.size.x - padding.left - padding.right, box.size.y - padding.top - padding.bottom};
    Vec2 align = alignmentShare();
    float left = box.min.x + padding.left + (inner.x - block.x) * align.x;
    // Y grows upwards, so this is the block's upper edge and rows are subtracted from it.
    float top = box.min.y + padding.bottom + inner.y - (inner.y - block.y) * (1 - align.y);
    for (int i = 0; i < n; ++i) {
        int col = i % cols, row = i / cols;
        Vec2 min{left + static_cast<float>(col) * (cellSize.x + cellSpacing.x),
                 top - static_cast<float>(row) * (cellSize.y + cellSpacing.y) - cellSize.y};
        place(*kids[static_cast<std::size_t>(i)], box, min, cellSize);
    }
}

} // namespace engine::ui
