// The game's scenes and services, registered with the engine.
