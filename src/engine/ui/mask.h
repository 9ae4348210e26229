#pragma once
/// Clips the children of its object to its rectangle, in drawing and in touches. Its object's own
/// graphic, if any, is drawn unclipped. A clip follows the rectangle's bounds on the screen, so a
/// turned mask clips to the box around it.

#include "engine/scene/component.h"

namespace engine::ui {

class Mask : public Component {};

} // namespace engine::ui
