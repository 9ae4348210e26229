#pragma once
/// Every scene of the game, by name, and the one the game opens in.

#include "engine/scene/world.h"

namespace scenes {

inline constexpr const char* first = "Bootstrap";

/// Registers the builder of every scene.
void registerAll(engine::World& world);

// One builder per scene
void buildBootstrap(engine::Scene& scene);

} // namespace scenes
