#pragma once
/// The visitors who stand in a location: one object for each, named by its VisitorId ("Ch1" ...),
/// tagged "Characters", with its outfits as its children 0, 1 and 2 (Ch9 wears none), a closed-lids
/// overlay that blinks, a gentle breath and a tap area. All are hidden until the location's sprite
/// list dresses them.

#include "engine/scene/world.h"
#include "placement/sprite_list.h"

#include <span>

namespace scenes {

/// Where a visitor stands: its feet, in location units, and its drawing order.
struct VisitorSpot {
    int visitor;  ///< the N of "ChN"
    int location; ///< 0 home … 4 tent
    float x, y;
    int order;
};

/// Every visitor's place, by location.
std::span<const VisitorSpot> visitorSpots();

/// How large a visitor's picture is drawn: the art is a little taller than a visitor's place.
inline constexpr float visitorScale = 0.92f;

/// Puts the visitors of `location` under `view`, hidden, and their registry (`PoolCharachter`) in
/// `scene`. Returns the visitor table: entry N × 100 holds visitor ChN; it has at least `size` entries.
placement::SpriteList::Table buildVisitors(engine::Scene& scene, engine::Object& view, int location,
                                           int size);

} // namespace scenes
