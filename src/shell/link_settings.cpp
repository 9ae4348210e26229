/*
 * Looks up one string in a JSON file that is read again on every call, so an edited file counts
 * from the next lookup.
 */
#include "shell/link_settings.h"

#include "platform/files.h"
#include "platform/log.h"

#include <nlohmann/json.hpp>

namespace shell {

std::string linkSetting(const std::string& name) {
    static const platform::Log log{"Links"};
    auto path = platform::Files::dataFolder() / "links.json";
    auto text = platform::Files::readText(path);
    // Bad JSON gives a discarded value instead of an exception, and a missing file gives null;
    // neither is an object, so both end in the warning.
    auto settings = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (settings.is_object() && settings.contains(name) && settings[name].is_string())
        return settings[name].get<std::string>();
    log.warn("{} names no address for {}", path.string(), name);
    return {};
}

} // namespace shell
