#pragma once
/// TagNotAnimation: marks a map object that never blinks when it is placed, such as a large
/// structure whose fading would uncover what stands behind it.

#include "engine/scene/component.h"

class TagNotAnimation : public engine::Component {};
