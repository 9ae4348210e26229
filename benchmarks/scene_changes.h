#pragma once
/// Every change of what the player sees, for the benchmarks that time them or repeat them: each
/// location, the store, the inventory, the album, each mini-game, and the comic book opened and
/// closed in the home.

#include "game_session.h"

#include <functional>
#include <string>
#include <vector>

namespace bench {

/// One way of changing what the player sees: its name, and the change, which returns its
/// milliseconds (the load, the building and the first frames).
struct Change {
    std::string name;
    std::function<double(GameSession&)> run;
};

/// Every scene in turn, each from the one before as a player could go, the comic book, and a floor:
/// as many frames of the home as a change runs, with nothing changed ("no change").
std::vector<Change> everyChange();

} // namespace bench
