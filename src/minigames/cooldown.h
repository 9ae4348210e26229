#pragma once
/// A mini-game's waiting time: the moment from which it may be played again, kept as decimal ticks of
/// local time under the game's own key ("GorshockGame", "LakeMiniGame", ...). A missing, empty or
/// unreadable value means the game is free.

#include "platform/clock.h"

#include <optional>
#include <string_view>

namespace minigames {

/// The moment stored under `key`; none when it is missing, empty or not a decimal tick count.
std::optional<platform::Ticks> storedMoment(std::string_view key);

/// What is left of the wait under `key` at local now; 0 once the game is free.
platform::Ticks waitLeft(std::string_view key);

/// Whether the game under `key` may be played now.
inline bool isFree(std::string_view key) { return waitLeft(key) <= 0; }

/// Stores under `key` local now moved on by `span`.
void setWait(std::string_view key, platform::Ticks span);

/// Stores under `key` local now plus `hours`.
inline void setWaitHours(std::string_view key, int hours) { setWait(key, hours * platform::ticks::perHour); }

} // namespace minigames
