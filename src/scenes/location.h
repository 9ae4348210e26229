#pragma once
/// The five location scenes, each built from its item table: the root fitted to the screen, the view
/// the player drags between the lower and the upper half, and a map object for every item of the
/// location, hidden until the sprite list shows the placed ones.

#include "engine/scene/world.h"
#include "items/item_table.h"
#include "placement/sprite_list.h"

namespace scenes {

/// The root's name by location; the café's is the one its screen fitting knows.
const char* locationRootName(int location);

/// Builds the scene of `location` (0 home ... 4 tent) from its item table in the game's data.
void buildLocation(engine::Scene& scene, int location);

/// Puts a hidden map object for every item of `table` under `view`, named by its ItemNumber, with its
/// pictures on its children; a flower's object stands under a holder of its own. Returns the map
/// table: entry ItemNumber − 1 is the item's object; it has at least `size` entries.
placement::SpriteList::Table buildLocationMap(engine::Object& view, const items::LocationTable& table,
                                              int size);

} // namespace scenes
