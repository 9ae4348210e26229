/*
 * Reads the operator's settings file anew on each call, fills in the server's address and then
 * puts that address into the other texts. Mail links and served settings take the same path, so
 * they name the same address.
 */
#include "config.h"

#include "files.h"

#include <stdexcept>

namespace server {

void RemoteSettings::createDefaults() const {
    if (std::filesystem::exists(file_)) return;
    // An empty address stands for the server's own, whatever port it was started on.
    files::writeAtomically(file_, "{\n  \"server_url\": \"\"\n}\n");
}

nlohmann::ordered_json RemoteSettings::answer(const std::string& ownAddress) const {
    auto text = files::read(file_);
    // Exceptions are off here: malformed text gives a discarded value, which is no object and so
    // ends in the throw below. A missing file counts as an empty object.
    nlohmann::ordered_json settings =
        text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json::object();
    if (!settings.is_object()) throw std::runtime_error(file_.string() + " does not hold a JSON object");
    auto url = settings.find("server_url");
    if (url == settings.end() || !url->is_string() || url->get_ref<const std::string&>().empty())
        settings["server_url"] = ownAddress;
    // Texts may name the server itself ("{server_url}/news/banner.png"), whatever its address.
    const std::string self = settings["server_url"].get<std::string>();
    const std::string mark = "{server_url}";
    for (auto& [key, value] : settings.items()) {
        if (!value.is_string() || key == "server_url") continue;
        std::string v = value.get<std::string>();
        // The search resumes behind the inserted address, so an address that itself contained the
        // mark could not keep the loop running.
        for (auto at = v.find(mark); at != std::string::npos; at = v.find(mark, at + self.size()))
            v.replace(at, mark.size(), self);
        value = v;
    }
    return settings;
}

std::string RemoteSettings::publicAddress(const std::string& ownAddress) const {
    return answer(ownAddress)["server_url"].get<std::string>();
}

} // namespace server
