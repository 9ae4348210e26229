/*
 * Places the pieces one after another by trial: awake draws a height, asks bandAt for the water's
 * x range there, and tests the point against those already laid.
 */
#include "minigames/lake/trash.h"

#include <cmath>

Trash::Band Trash::bandAt(float y) const {
    auto py = [&](int i) { return point[static_cast<std::size_t>(i)]->position().y; };
    auto px = [&](int i) { return point[static_cast<std::size_t>(i)]->position().x; };
    // Band k runs from marker 3+k down to marker 4+k, between the left marker 3+k and the right 12−k.
    for (int k = 0; k < 4; ++k)
        if (y < py(3 + k) && y >= py(4 + k)) return {px(3 + k), px(12 - k), true};
    // The lowest band has no floor, so any height under marker 7 uses markers 7 and 8. A height
    // level with marker 3 or above it gets no band, and awake then puts x at 0.
    if (y < py(7)) return {px(7), px(8), true};
    return {};
}

void Trash::awake() {
    auto& random = engine::random();
    std::vector<engine::Vec2> laid;
    for (auto& ref : spritesObj) {
        if (!ref) continue;
        engine::Vec2 at{0, 0};
        for (int attempt = 0; attempt < tries; ++attempt) {
            float y = random.range(down->position().y, up->position().y);
            Band band = bandAt(y);
            float x = band.inside ? random.range(band.from, band.to) : 0;
            at = {x, y};
            bool clear = true;
            for (auto& other : laid)
                if (std::hypot(other.x - x, other.y - y) < apart) clear = false;
            if (clear) break;
        }
        laid.push_back(at);
        engine::Object& piece = *ref;
        piece.setPosition({at.x, at.y, 0});
        // Must follow setPosition, which would otherwise overwrite this local depth.
        piece.localPosition.z = random.range(nearZ, farZ);
        piece.localRotation = tilt;
    }
}
