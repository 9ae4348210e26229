#pragma once
/// GeoLocator: where the player roughly is (country, city, coordinates, time zone), for the events'
/// context. Looked up once a launch from the services' geolocation page and cached in the store with
/// the UTC date ("GeoData", "GeoDataDate"); offline or when the lookup fails the cache is used. A new
/// place (another city or country) or a cache from an earlier UTC day is saved and recorded as a
/// "geo_update" event.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <optional>
#include <string>

struct GeoData {
    std::optional<std::string> country; ///< none when the answer lacks it, as for the other texts
    std::optional<std::string> city;
    float latitude = 0;
    float longitude = 0;
    std::optional<std::string> timezone;

    /// Read from an object with those members; a missing one keeps its zero value (none for a
    /// text). None for a value that is not an object.
    static std::optional<GeoData> fromJson(const std::string& text);
    std::string toJson() const;
};

class GeoLocator : public engine::Component {
public:
    inline static engine::Ref<GeoLocator> Instance;

    static constexpr const char* GeoDataKey = "GeoData";
    static constexpr const char* GeoDataDateKey = "GeoDataDate";

    std::optional<GeoData> locationData;

    bool IsReady() const { return isReady; }
    /// The location in use, once known.
    std::optional<GeoData> GetLocationData() const { return isReady ? locationData : std::nullopt; }

    void awake() override;
    void start() override;

    bool ShouldUpdateLocation(const GeoData& fresh, const std::optional<GeoData>& cached) const;
    void SaveGeoDataToPrefs(const GeoData& data);
    std::optional<GeoData> LoadGeoDataFromPrefs() const;
    void TryLoadCachedData();

private:
    engine::Routine GetLocationWithComparison();
    bool isReady = false;
};
