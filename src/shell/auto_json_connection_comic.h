#pragma once
/// AutoJsonСonnectionComic: a marker that a comic's objects are tied to their data. It does nothing itself.
/// The letter after "AutoJson" is the Cyrillic capital Es, as the scenes name it.

#include "engine/scene/component.h"

class AutoJsonСonnectionComic : public engine::Component {};
