#pragma once
/// SpriteLoadInInvenatr: a marker on inventory pictures that load their sprite. It does nothing itself.

#include "engine/scene/component.h"

class SpriteLoadInInvenatr : public engine::Component {};
