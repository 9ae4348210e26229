/*
 * Sorts the colour keys once at construction, so that each evaluation can find its two neighbours
 * by binary search and blend between them.
 */
#include "engine/scene/color_gradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.at < b.at; });
}

Color ColorGradient::evaluate(float t) const {
    if (keys_.empty()) return colors::white;
    if (t <= keys_.front().at) return keys_.front().color;
    if (t >= keys_.back().at) return keys_.back().color;
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), t, [](float v, const Key& k) { return v < k.at; });
    auto prev = next - 1;
    // Keys at 0.2 and 0.6 with `t` at 0.3 give a span of 0.4 and `f` of 0.25.
    float span = next->at - prev->at;
    float f = span > 0 ? (t - prev->at) / span : 1;
    return prev->color + (next->color - prev->color) * f;
}

} // namespace engine
