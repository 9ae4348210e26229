#pragma once
/// itemTag: a marker on objects that are items. It does nothing itself.

#include "engine/scene/component.h"

class itemTag : public engine::Component {};
