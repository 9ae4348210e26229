#pragma once
// The server's sense of time: whole seconds since 1970 in UTC, and the two ways it writes a moment.

#include <cstdint>
#include <string>

namespace server::clock {

/// Seconds since 1970-01-01T00:00:00Z.
std::int64_t now();

/// The form of the HTTP "Date" header: "Tue, 18 Mar 2025 09:41:07 GMT". Independent of the locale.
std::string httpDate(std::int64_t seconds);

/// A compact UTC stamp that sorts as text, for file names: "20250318T094107Z".
std::string fileStamp(std::int64_t seconds);

} // namespace server::clock
