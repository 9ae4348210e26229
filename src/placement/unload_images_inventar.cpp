#include "placement/unload_images_inventar.h"

#include "engine/ui/rect.h"
#include "placement/active_mark.h"
#include "placement/inventory_picture.h"

#include <cmath>

namespace {

/// The heights of `row` and of the band's limits, in the space of the band's parent: the list's scroll
/// offset and the row's place in it when the row is in the list's content beside the limits, and the
/// world heights otherwise.
struct Heights {
    float row, up, down;
    float scale = 1; ///< of the row's height
};

Heights heights(const engine::Object& row, const engine::Object& up, const engine::Object& down) {
    const engine::Object* content = row.parent();
    const engine::Object* view = up.parent();
    if (content && view && content->parent() == view && down.parent() == view && content->localRotation == 0)
        return {content->localPosition.y + content->localScale.y * row.localPosition.y, up.localPosition.y,
                down.localPosition.y, content->localScale.y};
    return {row.position().y, up.position().y, down.position().y, row.lossyScale().y};
}

enum class Place { outside, readAhead, shown };

/// Where `row` lies: its middle outside the band, or inside with its rectangle clear of the band's
/// part within `margin` of its ends, or reaching that part.
Place placeOf(const engine::Object& row, const engine::Object& up, const engine::Object& down, float margin) {
    const Heights h = heights(row, up, down);
    if (!(h.down < h.row && h.row < h.up)) return Place::outside;
    if (margin <= 0) return Place::shown;
    const auto* rect = row.find<engine::ui::Rect>();
    const float half = rect ? 0.5f * std::abs(h.scale) * rect->size().y : 0;
    return h.row - half < h.up - margin && h.row + half > h.down + margin ? Place::shown : Place::readAhead;
}

} // namespace

placement::InventoryPicture* UnloadImagesInventar::pictureOf(int card) {
    const auto at = static_cast<std::size_t>(card);
    if (at >= looked_.size()) {
        looked_.resize(at + 1, false);
        pictures_.resize(at + 1);
    }
    if (!looked_[at]) {
        looked_[at] = true;
        if (auto* p = object().child(card).findInChildren<placement::InventoryPicture>(true))
            pictures_[at] = *p;
    }
    return pictures_[at].tryGet();
}

void UnloadImagesInventar::update() {
    if (!posUp || !posDown) return;
    auto& row = object();
    const int shown = std::min(limit, row.childCount());
    const Place place = placeOf(row, *posUp, *posDown, readAhead);
    if (place != Place::outside) {
        for (int i = 0; i < shown; ++i) {
            auto& card = row.child(i);
            auto* mark = card.find<ActiveMark>();
            if (mark && mark->active) {
                count = 0;
                if (place == Place::shown) {
                    card.setActive(true);
                } else {
                    card.setActive(false);
                    if (auto* picture = pictureOf(i)) picture->readAhead();
                }
            } else if (++count >= limit) {
                row.setActive(false);
                return;
            }
        }
        return;
    }
    for (int i = 0; i < shown; ++i) row.child(i).setActive(false);
}
