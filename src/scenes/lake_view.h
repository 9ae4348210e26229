#pragma once
/// The home's lake around the lake game: the fish by the game's sign that tells how the lake stands,
/// the decorations won through daily tasks, and the shell on the shore whose menu shows or hides them.

#include "engine/scene/object.h"

namespace scenes {

/// Builds the lake's living details under the home's `view`.
void buildHomeLake(engine::Object& view);

} // namespace scenes
