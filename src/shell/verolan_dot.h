#pragma once
/// A marker component without behaviour, kept so that scenes can carry it.

#include "engine/scene/component.h"

/// VerolanDot: a dot of the developer's screens, without behaviour.
class VerolanDot : public engine::Component {};
