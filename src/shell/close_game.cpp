#include "shell/close_game.h"

#include "engine/app/host.h"

void CloseGame::Close() {
    if (engine::hasHost()) engine::host().requestQuit();
}
