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
    nlohmann::ordered_json settings =
        text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json::object();
    if (!settings.is_object()) throw std::runtime_error(file_.string() + " does not hold a JSON object");
    auto url = settings.find("server_url");
    if (url == settings.end() || !url->is_string() || url->get_ref<const std::string&>().empty())
        settings["server_url"] = ownAddress;
    return settings;
}

std::string RemoteSettings::publicAddress(const std::string& ownAddress) const {
    return answer(ownAddress)["server_url"].get<std::string>();
}

} // namespace server
