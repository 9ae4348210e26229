#pragma once
// The geolocation page: where the operator says the players are, from geo.json. The stand-in has no
// address database, so every caller hears the same place.

#include <nlohmann/json.hpp>

#include <filesystem>

namespace server {

class GeoSettings {
public:
    explicit GeoSettings(std::filesystem::path file) : file_(std::move(file)) {}

    /// Writes the default file (every member empty or 0) when there is none.
    void createDefaults() const;
    /// {"country","city","latitude","longitude","timezone"}: each from the file when it has the right
    /// type there, else its default. Throws std::runtime_error when the file is not a JSON object.
    nlohmann::ordered_json answer() const;

private:
    std::filesystem::path file_;
};

} // namespace server
