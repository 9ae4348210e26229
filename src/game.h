#pragma once
/// The game as the program starts it: its scenes and services, put into a running host.

namespace engine {
class Host;
}

namespace game {

/// Registers every scene and the game's services with the host.
void install(engine::Host& host);
/// Enters the first scene.
void start(engine::Host& host);

} // namespace game
