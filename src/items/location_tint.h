#pragma once
/// The background colour that marks a card whose item the player owns or has placed, by the item's
/// location: a soft tone of each place, so an owned card reads as "already yours" at a glance (a
/// check mark says the same without colour).

#include "engine/scene/math.h"

#include <optional>

namespace items {

/// The tint of ItemLocation `location` (0 home ... 4 tent); none for other numbers.
inline std::optional<engine::Color> locationTint(int location) {
    switch (location) {
    case 0:
        return engine::Color{0.7215686f, 0.7686275f, 0.5607843f, 1};
    case 1:
        return engine::Color{0.654902f, 0.8117648f, 0.8000001f, 1};
    case 2:
        return engine::Color{1, 0.8862745f, 0.6039216f, 1}; // gold light, not a loud orange
    case 3:
        return engine::Color{0.992f, 0.733f, 0.694f, 1};
    case 4:
        return engine::Color{0.732379f, 0.5962086f, 0.9339623f, 1};
    default:
        return std::nullopt;
    }
}

/// The tint of the location an ItemNumber belongs to; none outside 0 to 4999.
inline std::optional<engine::Color> itemTint(int id) {
    if (id < 0 || id > 4999) return std::nullopt;
    return locationTint(id / 1000);
}

} // namespace items
