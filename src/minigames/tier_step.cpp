/*
 * Adds one to stored achievement counters and announces a tier when the new count exactly equals a
 * threshold.
 */
#include "minigames/tier_step.h"

#include "engine/app/host.h"
#include "engine/audio/audio_source.h"
#include "platform/store.h"
#include "shell/pool_object.h"

namespace minigames {

void announceTier() {
    // Announced here and now; the watcher's flag is the placements' way, and would sound it again.
    if (auto* sound = PoolObject::audioSourceSFXstatic2.tryGet()) sound->play();
    if (auto* badge = PoolObject::AchiveImageStartic.tryGet()) badge->setActive(true);
}

void TierCounter::raise() const {
    auto& store = engine::host().store();
    std::int64_t value = store.getInt(counter, 0) + 1;
    store.setInt(counter, value);
    // An absent cursor reads as the first threshold; a cursor of -1 matches no count that grows
    // from 0.
    if (value != store.getInt(cursor, thresholds[0])) return;
    // For lakeCounter, count 10 moves the cursor from 10 to 20, and count 50 moves it to -1.
    for (std::size_t k = 0; k < thresholds.size(); ++k)
        if (value == thresholds[k]) store.setInt(cursor, k + 1 < thresholds.size() ? thresholds[k + 1] : -1);
    announceTier();
}

void SingleTierCounter::raise() const {
    auto& store = engine::host().store();
    std::int64_t value = store.getInt(counter, 0) + 1;
    store.setInt(counter, value);
    if (value == threshold) announceTier();
}

} // namespace minigames
