#pragma once
/// The toast's canvas: the one-line toast near the top of the window and the achievement popup that
/// slides down to the same place.

#include "engine/scene/world.h"

class AlertTablo;

namespace scenes {

/// A kept root of its own, in front of the HUD and the panels, behind the curtain.
AlertTablo& buildToast(engine::Scene& scene);

} // namespace scenes
