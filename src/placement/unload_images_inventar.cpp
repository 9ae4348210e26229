#include "placement/unload_images_inventar.h"

#include "placement/active_mark.h"

#include <cmath>

namespace {

/// The heights of `row` and of the band's limits, in the space of the band's parent: the list's scroll
/// offset and the row's place in it when the row is in the list's content beside the limits, and the
/// world heights otherwise.
struct Heights {
    float row, up, down;
};

Heights heights(const engine::Object& row, const engine::Object& up, const engine::Object& down) {
    const engine::Object* content = row.parent();
    const engine::Object* view = up.parent();
    if (content && view && content->parent() == view && down.parent() == view && content->localRotation == 0)
        return {content->localPosition.y + content->localScale.y * row.localPosition.y, up.localPosition.y,
                down.localPosition.y};
    return {row.position().y, up.position().y, down.position().y};
}

/// Whether `row` lies inside the band.
bool inBand(const engine::Object& row, const engine::Object& up, const engine::Object& down) {
    const Heights h = heights(row, up, down);
    return h.down < h.row && h.row < h.up;
}

} // namespace

void UnloadImagesInventar::update() {
    if (!posUp || !posDown) return;
    auto& row = object();
    const int shown = std::min(limit, row.childCount());
    if (inBand(row, *posUp, *posDown)) {
        for (int i = 0; i < shown; ++i) {
            auto& card = row.child(i);
            auto* mark = card.find<ActiveMark>();
            if (mark && mark->active) {
                count = 0;
                card.setActive(true);
            } else if (++count >= limit) {
                row.setActive(false);
                return;
            }
        }
        return;
    }
    for (int i = 0; i < shown; ++i) row.child(i).setActive(false);
}

float UnloadImagesInventar::distanceFromMiddle() const {
    if (!posUp || !posDown) return 0;
    const Heights h = heights(object(), *posUp, *posDown);
    return std::abs(h.row - (h.up + h.down) * 0.5f);
}
