/*
 * Builds JSON values and payloads for events, turning whatever is unknown into null instead of
 * leaving the field out. The payload is an ordered_json, so its fields are sent in the order they
 * are assigned.
 */
#include "services/event_payload.h"

#include "engine/app/host.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/store.h"
#include "services/geo_locator.h"

#include <charconv>
#include <cstdlib>

namespace events {

std::string timestamp() { return platform::formatRoundTrip(platform::clock().nowUtc()); }

std::string platformName() { return "Linux"; }

nlohmann::ordered_json singleFloat(float value) {
    char text[32];
    // A float widened directly would print its double digits: 0.1f becomes 0.10000000149011612.
    // Going through the shortest text gives the double 0.1. to_chars writes no terminator, so one
    // byte is held back for it.
    auto [end, ec] = std::to_chars(text, text + sizeof text - 1, value);
    if (ec != std::errc()) return nullptr;
    *end = 0;
    return std::strtod(text, nullptr);
}

nlohmann::ordered_json textOrNull(const std::optional<std::string>& text) {
    // An empty text stays an empty string; only an absent one becomes null.
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json();
}

nlohmann::ordered_json currentTimezone() {
    auto geo = GeoLocator::Instance ? GeoLocator::Instance->GetLocationData() : std::nullopt;
    return geo ? textOrNull(geo->timezone) : nullptr;
}

nlohmann::ordered_json withContext(const std::string& field, nlohmann::ordered_json value) {
    // Read once, so that all five location fields describe the same place.
    auto geo = GeoLocator::Instance ? GeoLocator::Instance->GetLocationData() : std::nullopt;
    static const std::string model = platform::Device::model();
    nlohmann::ordered_json p;
    p["timestamp"] = timestamp();
    // A field named like one of the context's, "platform" for instance, would be overwritten
    // below.
    p[field] = std::move(value);
    p["platform"] = platformName();
    p["device"] = model;
    p["timezone"] = geo ? textOrNull(geo->timezone) : nullptr;
    p["country"] = geo ? textOrNull(geo->country) : nullptr;
    p["city"] = geo ? textOrNull(geo->city) : nullptr;
    p["lat"] = geo ? singleFloat(geo->latitude) : nullptr;
    p["lon"] = geo ? singleFloat(geo->longitude) : nullptr;
    p["analyticsversion"] = engine::hasHost() ? engine::host().store().getInt("analytics_version", 0) : 0;
    return p;
}

} // namespace events
