#pragma once
/// Marks a black cover image of a scene; it has no behaviour of its own.

#include "engine/scene/component.h"

/// BlackMask: the mark of a black cover image.
class BlackMask : public engine::Component {};
