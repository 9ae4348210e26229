/*
 * Keeps each wait as an end moment in the store, so the time left is worked out afresh at every
 * call.
 */
#include "minigames/cooldown.h"

#include "engine/app/host.h"
#include "platform/store.h"

#include <string>

namespace minigames {

std::optional<platform::Ticks> storedMoment(std::string_view key) {
    auto& store = engine::host().store();
    if (!store.has(key)) return std::nullopt;
    std::string text = store.getString(key);
    if (text.empty()) return std::nullopt;
    return platform::parseTicks(text);
}

platform::Ticks waitLeft(std::string_view key) {
    auto moment = storedMoment(key);
    if (!moment) return 0;
    platform::Ticks left = *moment - platform::clock().nowLocal();
    return left > 0 ? left : 0;
}

// Replaces an earlier wait instead of adding to it. A span of 0 stores the present moment, which
// leaves no wait.
void setWait(std::string_view key, platform::Ticks span) {
    platform::Ticks moment = platform::clock().nowLocal() + span;
    engine::host().store().setString(key, std::to_string(moment));
}

} // namespace minigames
