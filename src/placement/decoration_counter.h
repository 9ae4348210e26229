#pragma once
/// A location's decoration counter: the largest number of its decorations the player has had placed
/// at once ("CountDecoratePark" ...), and its tier cursor ("CountDecorateParkInc" ...), the next of
/// five thresholds to reach, -1 once all are reached. Reaching the cursor raises the HUD's
/// achievement badge; the achievements themselves judge the counter alone.

#include <array>
#include <string>

namespace placement {

struct DecorationCounter {
    const char* counter; ///< the key of the count
    const char* cursor;  ///< the key of the tier cursor; absent reads as the first threshold
    std::array<int, 5> thresholds;

    /// The counter of a location (0 home ... 4 tent), or null.
    static const DecorationCounter* of(int location);

    /// Takes in a count of `placed` decorations: the counter keeps the largest, and when the count
    /// stands at the cursor the cursor steps to the next threshold and the badge is raised.
    void raise(int placed) const;
};

/// In ItemLocation order.
inline constexpr std::array<DecorationCounter, 5> decorationCounters{{
    {"CountDecoratePark", "CountDecorateParkInc", {10, 15, 18, 20, 23}},
    {"CountDecorateCofe", "CountDecorateCofeInc", {15, 18, 20, 25, 28}},
    {"CountDecorateGard", "CountDecorateGardInc", {10, 20, 30, 40, 45}},
    {"CountDecorateStore", "CountDecorateStoreInc", {15, 20, 25, 30, 40}},
    {"CountDecorateChill", "CountDecorateChillInc", {10, 15, 25, 30, 35}},
}};

} // namespace placement
