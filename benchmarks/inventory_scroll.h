#pragma once
/// The inventory scrolled as a player browses it, with the starter items and with everything owned:
/// each location's page opened, scrolled down and up again, the two kinds of list in turns over two
/// rounds, so that a machine growing busier or quieter weighs on both alike. The same path is timed
/// headless (the game's own work) and in a window (the whole frame).

#include "game_session.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace bench {

/// One scrolled frame of the path.
struct InventoryFrame {
    bool everything = false; ///< everything owned, else the starters
    int page = 0;            ///< the location's page: 0 the home's … 4 the tent's
    double ms = 0;           ///< what the frame took
    int cards = 0;           ///< the cards it showed
};

/// The location pages' short names, for counters and figures' keys.
inline constexpr std::array<const char*, 5> inventoryPages = {"home", "cafe", "garden", "store", "tent"};

/// Runs the path on `game`; `frame` runs and times one frame, in milliseconds, after the wheel turned.
std::vector<InventoryFrame> scrollInventory(GameSession& game, const std::function<double()>& frame);

/// The figures of a run of the path, in milliseconds.
struct InventoryFigures {
    double starters = 0, everything = 0; ///< medians of all frames
    /// Medians of the frames that show a screenful in both cases (the cards the full list shows most
    /// often), on the pages where the starters fill a screen.
    double equalStarters = 0, equalEverything = 0;
    std::array<double, 5> pageEqualRatio{}; ///< each page's ratio at equal content; 0 when not met

    double ratio() const { return starters > 0 ? everything / starters : 0; }
    double equalRatio() const { return equalStarters > 0 ? equalEverything / equalStarters : 0; }
};
/// Throws when no page of the starters shows a screenful.
InventoryFigures summarise(const std::vector<InventoryFrame>& frames);

} // namespace bench
