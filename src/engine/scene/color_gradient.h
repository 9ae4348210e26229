#pragma once
/// A run of colours over 0..1, as a designer sets it for a fading bar or a sky: keys at places, and
/// straight blends between them. Before the first key it holds the first colour, after the last the last.

#include "engine/scene/math.h"

#include <vector>

namespace engine {

class ColorGradient {
public:
    struct Key {
        float at = 0; ///< 0..1
        Color color = colors::white;
    };

    ColorGradient() = default;
    /// Keys in any order; they are kept sorted by place.
    explicit ColorGradient(std::vector<Key> keys);
    /// From `from` at 0 to `to` at 1.
    ColorGradient(Color from, Color to) : ColorGradient({{0, from}, {1, to}}) {}

    /// The colour at `t`; white when there are no keys.
    Color evaluate(float t) const;
    const std::vector<Key>& keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

} // namespace engine
