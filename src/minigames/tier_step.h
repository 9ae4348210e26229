#pragma once
/// The achievement counters that the mini-games raise. A tiered counter has a cursor key that holds the
/// next of five thresholds (absent: the first), -1 once all are reached; a single-tier counter has one
/// threshold. Reaching a threshold plays the tier sound and shows the HUD's achievement badge.

#include <array>

namespace minigames {

/// Plays the tier sound and shows the achievement badge.
void announceTier();

struct TierCounter {
    const char* counter; ///< the key of the count
    const char* cursor;  ///< the key of the next threshold
    std::array<int, 5> thresholds;

    /// Counter += 1; when the new count stands at the cursor, the cursor moves to the next threshold
    /// (-1 after the fifth) and the tier is announced.
    void raise() const;
};

struct SingleTierCounter {
    const char* counter;
    int threshold;

    /// Counter += 1, announced when it equals the threshold.
    void raise() const;
};

// The counters of the timed mini-games
inline constexpr TierCounter lakeCounter{"CountLake", "CountLakeInc", {5, 10, 20, 35, 50}};
inline constexpr TierCounter coffeeCounter{"CountMadeCofe", "CountMadeCofeInc", {3, 9, 15, 35, 50}};
inline constexpr TierCounter growFlowersCounter{
    "CountGrowFlowers", "CountGrowFlowersInc", {1, 3, 10, 20, 30}};
inline constexpr SingleTierCounter fishDoubledCounter{"CountFishAd", 10};
inline constexpr SingleTierCounter coffeeDoubledCounter{"CountCofeAd", 10};
inline constexpr SingleTierCounter potsDoubledCounter{"CountGorshock1Ad", 10};
inline constexpr SingleTierCounter potsBonusCounter{"CountGorshock2Ad", 10};
inline constexpr SingleTierCounter freeCoinsCounter{"CountNewsAd", 25};

} // namespace minigames
