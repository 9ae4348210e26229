#pragma once
/// TimeSystem: the calendar of play. When it is made it counts a new play day ("CountDay") at the
/// first start after the stored midnight, once the tutorial is over; when it starts it sets up a new
/// game (3200 coins, the starter items and outfits) while none is set up yet; when it is switched off it
/// notes the time.

#include "engine/scene/component.h"

class TimeSystem : public engine::Component {
public:
    /// A new game's coins.
    static constexpr int startingMoney = 3200;
    /// The home's night decoration; nothing sets it yet.
    inline static bool NIGHTMOD = false;

    void awake() override;
    void start() override;
    void onDisable() override;

    /// Counts a play day: at most one per start, only after the stored next midnight.
    static void SumVizitor();
    /// The new game: coins, both item lists and both outfit lists from scratch.
    static void resetNewGame();
};
