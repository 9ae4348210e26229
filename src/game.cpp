/*
 * Hands the scenes to the host's world and loads the first one.
 */
#include "game.h"

#include "engine/app/host.h"
#include "scenes/scenes.h"

namespace game {

void install(engine::Host& host) { scenes::registerAll(host.world()); }

void start(engine::Host& host) { host.world().loadNow(scenes::first); }

} // namespace game
