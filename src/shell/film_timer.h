#pragma once
/// A marker component without behaviour, kept so that scenes can carry it.

#include "engine/scene/component.h"

/// FilmTimer: a marker on the cinema's timer, without behaviour.
class FilmTimer : public engine::Component {};
