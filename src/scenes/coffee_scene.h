#pragma once
/// The coffee game's scene: the machine with its dispensers, buttons and timing bar, the cup on its
/// rail, the order card, the bin, the hearts and the way out, and the result panels.

#include "engine/scene/world.h"

namespace scenes {

inline constexpr const char* coffeeScene = "CofeMashineScene";

void buildCoffeeScene(engine::Scene& scene);

} // namespace scenes
