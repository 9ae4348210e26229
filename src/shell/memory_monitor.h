#pragma once
/// MemoryMonitor: a marker that development scenes carry. It does nothing itself.

#include "engine/scene/component.h"

class MemoryMonitor : public engine::Component {};
