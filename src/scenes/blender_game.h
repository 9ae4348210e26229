#pragma once
/// The blender game's scene ("YogurtScene"): the café's back counter with the blender, the milk,
/// yogurt, ice and matcha to drag into it, the seven berry bowls, the bin, the recipe card on the wall
/// and the balance bar above; on the canvas the exit, the help, the between-drinks panel and the
/// payout panel.

#include "engine/scene/world.h"

namespace scenes {

inline constexpr const char* blenderScene = "YogurtScene";

void buildBlenderGame(engine::Scene& scene);

} // namespace scenes
