#pragma once
/// UntargetTag: a marker on objects that are no target. It does nothing itself.

#include "engine/scene/component.h"

class UntargetTag : public engine::Component {};
