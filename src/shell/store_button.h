#pragma once
/// StoreButton: marks a location button of the store's screens; it has no behaviour of its own.

#include "engine/scene/component.h"

class StoreButton : public engine::Component {};
