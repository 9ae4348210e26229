/*
 * Finds the player's location once at start, from the web service when it can be reached and
 * otherwise from the copy in the store. A fresh answer is compared with that copy; if it differs
 * or the copy is from another day, it is saved and reported through EventTracker. Each path that
 * yields a location ends by setting locationData and then isReady. When neither source has one,
 * isReady is left as it was.
 */
#include "services/geo_locator.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/store.h"
#include "platform/web_services.h"
#include "services/event_payload.h"
#include "services/event_tracker.h"

#include <nlohmann/json.hpp>

namespace {

const platform::Log geoLog{"GeoLocator"};

platform::Store& prefs() { return engine::host().store(); }
std::string todayUtc() { return platform::formatDate(platform::clock().nowUtc()); }

} // namespace

std::optional<GeoData> GeoData::fromJson(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    // Broken text gives a discarded value, which is not an object either, so both cases return
    // nothing without an exception.
    if (!j.is_object()) return std::nullopt;
    GeoData d;
    auto str = [&j](const char* k) -> std::optional<std::string> {
        if (auto it = j.find(k); it != j.end() && it->is_string()) return it->get<std::string>();
        return std::nullopt;
    };
    // A coordinate that is missing or not a number reads as 0, whereas a missing text stays
    // absent.
    auto num = [&j](const char* k) { return j.contains(k) && j[k].is_number() ? j[k].get<float>() : 0.0f; };
    d.country = str("country");
    d.city = str("city");
    d.latitude = num("latitude");
    d.longitude = num("longitude");
    d.timezone = str("timezone");
    return d;
}

// Writes the same five keys that fromJson reads. Absent texts become null, which fromJson turns
// back into absent, and singleFloat lets the coordinates read back as the same floats.
std::string GeoData::toJson() const {
    nlohmann::ordered_json j;
    j["country"] = events::textOrNull(country);
    j["city"] = events::textOrNull(city);
    j["latitude"] = events::singleFloat(latitude);
    j["longitude"] = events::singleFloat(longitude);
    j["timezone"] = events::textOrNull(timezone);
    return EventTracker::text(j);
}

void GeoLocator::awake() {
    // The first locator stays the shared one; a later one removes itself.
    if (Instance && Instance.get() != this) {
        object().destroy();
        return;
    }
    Instance = engine::Ref<GeoLocator>(this);
    engine::Object* root = &object();
    while (root->parent()) root = root->parent();
    world().keep(*root);
}

void GeoLocator::start() {
    // A duplicate does nothing here, and without a host there is neither a store nor an HTTP
    // client to use.
    if (Instance.get() != this || !engine::hasHost()) return;
    if (platform::servicesReachable())
        run(GetLocationWithComparison());
    else
        TryLoadCachedData();
}

engine::Routine GeoLocator::GetLocationWithComparison() {
    auto request = platform::requestGeolocation(engine::host().http());
    // With no request to wait for, the stored copy is the only source left.
    if (!request) {
        TryLoadCachedData();
        co_return;
    }
    co_await request;
    std::optional<GeoData> fresh;
    // An answer can succeed and still not be a location; fresh then stays empty and is handled
    // like a failed request, with its own message.
    if (request->ok()) fresh = GeoData::fromJson(request->body);
    if (!fresh) {
        geoLog.error("❌ Ошибка получения геолокации: {}", !request->error.empty() ? request->error
                                                          : request->ok()
                                                              ? std::string("the answer is not a location")
                                                              : "status " + std::to_string(request->status));
        TryLoadCachedData();
        co_return;
    }
    // The comparison has to come before the save, which overwrites both the copy and the date it
    // is judged by.
    if (ShouldUpdateLocation(*fresh, LoadGeoDataFromPrefs())) {
        geoLog.info("🌍 Локация изменилась или устарела — сохраняем и отправляем.");
        SaveGeoDataToPrefs(*fresh);
        if (EventTracker::Instance) {
            nlohmann::ordered_json payload;
            payload["country"] = events::textOrNull(fresh->country);
            payload["city"] = events::textOrNull(fresh->city);
            payload["lat"] = events::singleFloat(fresh->latitude);
            payload["lon"] = events::singleFloat(fresh->longitude);
            EventTracker::Instance->TrackEvent("geo_update", std::move(payload));
        }
    } else {
        geoLog.info("✅ Локация не изменилась.");
    }
    // The fresh location is used even when nothing was saved, so slightly different coordinates in
    // the same city take effect for this run only.
    locationData = fresh;
    isReady = true;
}

bool GeoLocator::ShouldUpdateLocation(const GeoData& fresh, const std::optional<GeoData>& cached) const {
    if (!cached) return true;
    // Coordinates are not compared, so moving within a city is no change. Two absent cities count
    // as equal.
    if (fresh.city != cached->city || fresh.country != cached->country) return true;
    // A copy saved on 18 March is out of date on 19 March UTC even if the city is the same, so an
    // unchanged location is still reported again on a later day.
    return prefs().getString(GeoDataDateKey, "") != todayUtc();
}

void GeoLocator::SaveGeoDataToPrefs(const GeoData& data) {
    prefs().setString(GeoDataKey, data.toJson());
    // The date is stored next to the data because ShouldUpdateLocation reads it to tell the copy's
    // age.
    prefs().setString(GeoDataDateKey, todayUtc());
    prefs().flush();
}

std::optional<GeoData> GeoLocator::LoadGeoDataFromPrefs() const {
    if (!prefs().has(GeoDataKey)) return std::nullopt;
    // A stored text that cannot be parsed counts as no copy, so the next fresh answer replaces it.
    return GeoData::fromJson(prefs().getString(GeoDataKey, ""));
}

void GeoLocator::TryLoadCachedData() {
    // The copy's date is not checked here: an old location is preferred to none.
    auto cached = LoadGeoDataFromPrefs();
    if (!cached) {
        geoLog.warn("❌ Нет сохранённых геоданных.");
        return;
    }
    locationData = cached;
    isReady = true;
    geoLog.info("📍 Используем сохранённые геоданные: {}", cached->city.value_or(""));
}
