#pragma once
/// The time as the game's services tell it, for records that should not trust the device clock:
/// one GET of the services' "/time" page, whose standard "Date" header is read. This is the one web
/// call that waits on the calling thread, and it waits at most `bound` seconds.

#include "platform/clock.h"

#include <optional>
#include <string_view>

namespace platform {

/// The UTC time of the services, or nullopt when it could not be had in time (offline, no answer, an
/// answer that is not a success, no or a garbled "Date").
std::optional<Ticks> networkTimeUtc(double bound = 2.0);
/// A "Date" header's time ("Tue, 18 Mar 2025 09:41:07 GMT") as UTC ticks.
std::optional<Ticks> parseHttpDate(std::string_view text);

} // namespace platform
