#pragma once
/// The store-and-inventory scene ("SceneStoreAndInvent"): the store's panel or the inventory, opened
/// at the tab chosen on the way in, with the way back to the location the player came from.

#include "engine/scene/world.h"

namespace scenes {

inline constexpr const char* storeScene = "SceneStoreAndInvent";

void buildStoreScene(engine::Scene& scene);

} // namespace scenes
