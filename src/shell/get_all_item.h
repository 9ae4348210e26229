#pragma once
/// GetAllItem: a marker that development scenes carry. It does nothing itself.

#include "engine/scene/component.h"

class GetAllItem : public engine::Component {};
