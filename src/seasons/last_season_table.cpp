/*
 * Reads the season's number and end from the settings on first use, keeps them until
 * reloadSettings, and builds the stored season keys from that number. An object's awake publishes
 * its currency picture and size to the class; its start then tries the banner or, once the season
 * has ended, zeroes the points. A new number moves both banner mark and points to new keys.
 */
#include "seasons/last_season_table.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/store.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {

const platform::Log seasonLog{"Season"};

struct Season {
    int version = 22;
    platform::Ticks end = *platform::fromCivil(2025, 9, 1);
};

/// The running season as the shipped settings name it ("season.json" in the data folder): a build
/// changes seasons by its data, and a missing or unreadable file keeps the code's own season.
Season readSettings() {
    Season s;
    auto path = platform::Files::dataFolder() / "season.json";
    auto text = platform::Files::readText(path);
    if (!text) return s;
    try {
        auto j = nlohmann::json::parse(*text);
        int version = j.at("version").get<int>();
        std::string end = j.at("end").get<std::string>();
        int y, mo, d, h = 0, mi = 0, sec = 0;
        int n = std::sscanf(end.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &sec);
        // A bare date means midnight: "2025-09-01" fills 3 fields and keeps the zero time,
        // "2025-09-01T12:30:00" fills 6. Any other count, such as 5 when the seconds are missing,
        // is refused before an unset field is read.
        auto ticks = (n == 3 || n == 6) ? platform::fromCivil(y, mo, d, h, mi, sec) : std::nullopt;
        if (!ticks) throw std::invalid_argument("the end is not a date: " + end);
        // Both values are assigned only after both have been read, so the number and the end
        // always belong to the same season.
        s.version = version;
        s.end = *ticks;
    } catch (const std::exception& e) {
        seasonLog.error("{} cannot be read ({}); the season stays {}", path.string(), e.what(), s.version);
        return Season{};
    }
    return s;
}

Season& season() {
    static Season s = readSettings();
    return s;
}

platform::Store& prefs() { return engine::host().store(); }

} // namespace

int LastSeasonTable::version() { return season().version; }
platform::Ticks LastSeasonTable::timeLimet() { return season().end; }
void LastSeasonTable::reloadSettings() { season() = readSettings(); }

// The end itself is already outside the season: at exactly that tick this is false.
bool LastSeasonTable::running() { return platform::clock().nowLocal() < timeLimet(); }

std::string LastSeasonTable::key(const std::string& name) { return name + std::to_string(version()); }

void LastSeasonTable::awake() {
    currency = curren;
    currencyScale = currencyS;
}

void LastSeasonTable::start() {
    bool runs = running();
    if (runs) ReloadBaner();
    if (prefs().getInt("FirstIn") != 2) return;
    if (runs) {
        if (Table) Table->setActive(false);
    } else {
        // Clears the current number's key alone, "pointsSeasons22" for season 22.
        prefs().setInt(key("pointsSeasons"), 0);
    }
}

void LastSeasonTable::ReloadBaner() {
    if (prefs().getInt(key("BanerSeeson")) != 0 || prefs().getInt("FirstIn") != 2) return;
    if (Baner) Baner->setActive(true);
    prefs().setInt(key("BanerSeeson"), 1);
}
