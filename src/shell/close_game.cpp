/*
 * Logs the request, then flushes the store before asking the host to quit; without a host it only
 * logs.
 */
#include "shell/close_game.h"

#include "engine/app/host.h"
#include "platform/log.h"
#include "platform/store.h"

void CloseGame::Close() {
    static const platform::Log log{"CloseGame"};
    log.info("the player quits");
    if (!engine::hasHost()) return;
    engine::host().store().flush();
    engine::host().requestQuit();
}
