#pragma once
/// The lake game's scene: the lake with its litter, fish and boxes, the hearts and the way out, and
/// the result panels.

#include "engine/scene/world.h"

namespace scenes {

inline constexpr const char* lakeScene = "LakeScene";

void buildLakeScene(engine::Scene& scene);

} // namespace scenes
