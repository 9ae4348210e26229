#include "placement/unload_images_inventar.h"

#include "placement/active_mark.h"

void UnloadImagesInventar::update() {
    if (!posUp || !posDown) return;
    auto& row = object();
    const float y = row.position().y;
    const int shown = std::min(limit, row.childCount());
    if (posDown->position().y < y && y < posUp->position().y) {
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
