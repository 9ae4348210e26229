#pragma once
/// A marker component without behaviour, kept so that scenes can carry it.

#include "engine/scene/component.h"

/// TexturePack: a marker on the objects of a set of pictures, without behaviour.
class TexturePack : public engine::Component {};
