#pragma once
/// The comic book of the home: the first chapter's pages, turned one by one; the last closes it.

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace scenes {

/// Makes the book hidden, as a canvas of `scene` over the HUD.
engine::Object& buildComicBook(engine::Scene& scene);

} // namespace scenes
