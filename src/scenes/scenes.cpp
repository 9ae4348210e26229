#include "scenes/scenes.h"

namespace scenes {

void registerAll(engine::World& world) { world.addScene("Bootstrap", buildBootstrap); }

} // namespace scenes
