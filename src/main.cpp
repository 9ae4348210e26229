// Fernwick Tavi: opens the window and plays until the player closes it.

#include "engine/app/host.h"
#include "game.h"

#include <cstdio>
#include <exception>

int main() {
    try {
        engine::Host host(engine::HostOptions{});
        game::install(host);
        game::start(host);
        host.run();
        return 0;
    } catch (const engine::StartFailure& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Fernwick Tavi stopped: %s\n", e.what());
        return 2;
    }
}
