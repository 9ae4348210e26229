#pragma once
/// The pieces every event of the web service is made of, built in one place: the time stamp, the
/// platform's name, a single-precision number written as its shortest text, and the context that
/// follows an event's own field (platform, device, location, analytics version).

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace events {

/// UTC now: "2025-03-18T09:41:07.1234567Z".
std::string timestamp();
/// The name of the platform the game runs on.
std::string platformName();
/// `value` as a JSON number whose text is the shortest that reads back to the same float.
nlohmann::ordered_json singleFloat(float value);
/// A text, or null when there is none.
nlohmann::ordered_json textOrNull(const std::optional<std::string>& text);
/// The current location's time zone, or null while none is known.
nlohmann::ordered_json currentTimezone();
/// A catalogue event's payload: the time stamp, then `field` = `value`, then platform, device,
/// time zone, country, city, latitude, longitude (null while no location is known) and the analytics
/// version.
nlohmann::ordered_json withContext(const std::string& field, nlohmann::ordered_json value);

} // namespace events
