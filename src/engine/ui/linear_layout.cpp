/*
 * Places children in a row or column with one piece of code for both, by indexing vectors with the
 * axis along the layout and the axis across it. `arrange` first fixes the sizes, because the total
 * length must be known before alignment can place the first child, and then moves a cursor from
 * child to child. `preferredSize` adds lengths along the axis and takes the largest across it.
 */
#include "engine/ui/linear_layout.h"

#include "engine/scene/object.h"
#include "engine/ui/rect.h"

#include <algorithm>

namespace engine::ui {

Vec2 LinearLayout::preferredSize() const {
    int along = vertical_ ? 1 : 0, across = 1 - along;
    auto kids = laidOutChildren();
    Vec2 total{0, 0};
    const Box box = kids.empty() ? Box{} : boxOf(object());
    for (Rect* r : kids) {
        Vec2 s = preferredSizeOf(r->object(), box);
        total[along] += s[along];
        total[across] = std::max(total[across], s[across]);
    }
    if (!kids.empty()) total[along] += spacing * static_cast<float>(kids.size() - 1);
    return total + Vec2{padding.left + padding.right, padding.top + padding.bottom};
}

void LinearLayout::arrange() {
    auto kids = laidOutChildren();
    if (kids.empty()) return;
    int along = vertical_ ? 1 : 0, across = 1 - along;
    bool controlAlong = vertical_ ? controlChildHeight : controlChildWidth;
    bool controlAcross = vertical_ ? controlChildWidth : controlChildHeight;

    Box box = boxOf(object());
    Vec2 inner{box.size.x - padding.left - padding.right, box.size.y - padding.top - padding.bottom};
    inner = glm::max(inner, Vec2{0, 0});
    float gaps = spacing * static_cast<float>(kids.size() - 1);
    // With 320 of room, 3 children and a spacing of 10, each gets (320 - 20) / 3 = 100. Gaps wider
    // than the room give 0, not a negative size.
    float share = std::max(0.0f, (inner[along] - gaps) / static_cast<float>(kids.size()));

    std::vector<Vec2> sizes;
    float length = gaps;
    for (Rect* r : kids) {
        // Read before `place`, which pins the anchors to one point; a child stretched between
        // anchors would otherwise lose the size it takes from this box.
        Vec2 s = r->sizeIn(box);
        if (controlAlong) s[along] = share;
        if (controlAcross) s[across] = inner[across];
        sizes.push_back(s);
        length += s[along];
    }

    // The block's top left inside the padding, shifted by the alignment into the spare room.
    Vec2 align = alignmentShare();
    // The side across stays 0 because each child is aligned on its own in that direction.
    Vec2 blockSize = vertical_ ? Vec2{0, length} : Vec2{length, 0};
    Vec2 innerMin{box.min.x + padding.left, box.min.y + padding.bottom};
    float cursor = vertical_ ? innerMin.y + inner.y - (inner.y - blockSize.y) * (1 - align.y)
                             : innerMin.x + (inner.x - blockSize.x) * align.x;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = sizes[i];
        Vec2 min;
        if (vertical_) {
            // Y grows upwards and a box is given by its lower corner, so the height comes off
            // first. From a top of 300, heights of 100 spaced by 10 start at 200 and 90.
            cursor -= s.y;
            min = {innerMin.x + (inner.x - s.x) * align.x, cursor};
            cursor -= spacing;
        } else {
            min = {cursor, innerMin.y + (inner.y - s.y) * align.y};
            cursor += s.x + spacing;
        }
        place(*kids[i], box, min, s);
    }
}

} // namespace engine::ui
