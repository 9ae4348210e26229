#pragma once
/// AutoJsonСonnectionInterface: a marker that interface objects are tied to their data. It does nothing
/// itself. The letter after "AutoJson" is the Cyrillic capital Es, as the scenes name it.

#include "engine/scene/component.h"

class AutoJsonСonnectionInterface : public engine::Component {};
