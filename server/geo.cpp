/*
 * Serves a location object of fixed shape: the defaults set its members, their order and their
 * types, and the file can only replace values.
 */
#include "geo.h"

#include "files.h"

#include <stdexcept>

namespace server {

namespace {
nlohmann::ordered_json defaults() {
    return {{"country", ""}, {"city", ""}, {"latitude", 0.0}, {"longitude", 0.0}, {"timezone", ""}};
}
} // namespace

void GeoSettings::createDefaults() const {
    if (std::filesystem::exists(file_)) return;
    files::writeAtomically(file_, defaults().dump(2) + "\n");
}

nlohmann::ordered_json GeoSettings::answer() const {
    nlohmann::ordered_json out = defaults();
    auto text = files::read(file_);
    if (!text) return out;
    auto given = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (!given.is_object()) throw std::runtime_error(file_.string() + " does not hold a JSON object");
    // Walking the defaults leaves out members that only the file has. A latitude of 12 replaces
    // 0.0, as integers count as numbers, but a quoted "12" does not.
    for (auto& [key, value] : out.items()) {
        auto it = given.find(key);
        if (it == given.end()) continue;
        if (value.is_string() ? it->is_string() : it->is_number()) value = *it;
    }
    return out;
}

} // namespace server
