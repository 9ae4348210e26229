#pragma once
/// The loading curtain's canvas: a full-screen black image above everything else.

#include "engine/scene/world.h"

class SpinLoadAnimation;

namespace scenes {

/// A kept root of its own, drawn in front of every other canvas.
SpinLoadAnimation& buildCurtain(engine::Scene& scene);

} // namespace scenes
