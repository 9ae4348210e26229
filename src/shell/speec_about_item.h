#pragma once
/// A marker component without behaviour, kept so that scenes can carry it.

#include "engine/scene/component.h"

/// SpeecAboutItem: a marker on an item's speech bubble, without behaviour.
class SpeecAboutItem : public engine::Component {};
