#pragma once
/// A location's decoration counter: the largest number of its decorations the player has had placed
/// at once ("CountDecoratePark" ...), and its tier cursor ("CountDecorateParkInc" ...), the next of
/// five thresholds to reach, -1 once all are reached. Reaching the cursor raises the HUD's
/// achievement badge; the achievements themselves judge the counter alone.

#include "progress/achivment_manager.h"

#include <array>
#include <cstddef>
#include <string>

namespace placement {

struct DecorationCounter {
    const char* counter;             ///< the key of the count
    const char* cursor;              ///< the key of the tier cursor; absent reads as the first threshold
    std::array<const int*, 5> tiers; ///< the achievements' thresholds, lowest first

    int threshold(std::size_t k) const { return *tiers[k]; }

    /// The counter of a location (0 home ... 4 tent), or null.
    static const DecorationCounter* of(int location);

    /// Takes in a count of `placed` decorations: the counter keeps the largest, and when the count
    /// stands at the cursor the cursor steps to the next threshold and the badge is raised.
    void raise(int placed) const;
};

/// In ItemLocation order.
inline const std::array<DecorationCounter, 5> decorationCounters{{
    {"CountDecoratePark",
     "CountDecorateParkInc",
     {&AchivmentManager::CountDecorateParkInc1, &AchivmentManager::CountDecorateParkInc2,
      &AchivmentManager::CountDecorateParkInc3, &AchivmentManager::CountDecorateParkInc4,
      &AchivmentManager::CountDecorateParkInc5}},
    {"CountDecorateCofe",
     "CountDecorateCofeInc",
     {&AchivmentManager::CountDecorateCofeInc1, &AchivmentManager::CountDecorateCofeInc2,
      &AchivmentManager::CountDecorateCofeInc3, &AchivmentManager::CountDecorateCofeInc4,
      &AchivmentManager::CountDecorateCofeInc5}},
    {"CountDecorateGard",
     "CountDecorateGardInc",
     {&AchivmentManager::CountDecorateGardInc1, &AchivmentManager::CountDecorateGardInc2,
      &AchivmentManager::CountDecorateGardInc3, &AchivmentManager::CountDecorateGardInc4,
      &AchivmentManager::CountDecorateGardInc5}},
    {"CountDecorateStore",
     "CountDecorateStoreInc",
     {&AchivmentManager::CountDecorateStoreInc1, &AchivmentManager::CountDecorateStoreInc2,
      &AchivmentManager::CountDecorateStoreInc3, &AchivmentManager::CountDecorateStoreInc4,
      &AchivmentManager::CountDecorateStoreInc5}},
    {"CountDecorateChill",
     "CountDecorateChillInc",
     {&AchivmentManager::CountDecorateChillInc1, &AchivmentManager::CountDecorateChillInc2,
      &AchivmentManager::CountDecorateChillInc3, &AchivmentManager::CountDecorateChillInc4,
      &AchivmentManager::CountDecorateChillInc5}},
}};

} // namespace placement
