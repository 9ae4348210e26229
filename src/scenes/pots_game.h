#pragma once
/// The pots game's scene ("GorshockGame"): the garden shed's workbench with the pot, the ten tools on
/// its shelves, the plan board on the wall, and the canvas with the exit, the hint, the level line
/// and the success panel.

#include "engine/scene/world.h"

namespace scenes {

inline constexpr const char* potsScene = "GorshockGame";

void buildPotsGame(engine::Scene& scene);

} // namespace scenes
