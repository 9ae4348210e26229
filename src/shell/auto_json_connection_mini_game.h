#pragma once
/// AutoJsonСonnectionMiniGame: a marker that a mini-game's objects are tied to their data. It does nothing
/// itself. The letter after "AutoJson" is the Cyrillic capital Es, as the scenes name it.

#include "engine/scene/component.h"

class AutoJsonСonnectionMiniGame : public engine::Component {};
