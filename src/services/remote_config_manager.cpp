#include "services/remote_config_manager.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/remote_config.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>

namespace {

const platform::Log configLog{"RemoteConfigManager"};

/// The stored text of `key` parsed, or null.
nlohmann::json parsed(const std::unordered_map<std::string, std::string>& data, const std::string& key) {
    auto it = data.find(key);
    if (it == data.end()) return nullptr;
    return nlohmann::json::parse(it->second, nullptr, false);
}

} // namespace

void RemoteConfigManager::awake() {
    if (Instance && Instance.get() != this) {
        object().destroy();
        return;
    }
    Instance = engine::Ref<RemoteConfigManager>(this);
    engine::Object* root = &object();
    while (root->parent()) root = root->parent();
    world().keep(*root);
}

void RemoteConfigManager::start() {
    if (Instance.get() != this) return;
    platform::remoteConfig().fetchCompleted.add(*this, [this] { OnFetchCompleted(); });
    FetchRemoteConfig();
}

void RemoteConfigManager::FetchRemoteConfig() {
    configLog.debug("[FetchRemoteConfig Order]");
    if (engine::hasHost())
        platform::remoteConfig().fetch(engine::host().http(), userAttributes, appAttributes);
}

void RemoteConfigManager::OnFetchCompleted() { run(ApplyRemoteSettingsInChunks()); }

engine::Routine RemoteConfigManager::ApplyRemoteSettingsInChunks() {
    // The entries are overwritten in place, so every key stays readable while the copy runs.
    auto keys = platform::remoteConfig().keys();
    // A large configuration is copied over several frames, a tenth of it (at least one key) a frame.
    const std::size_t chunk = std::max<std::size_t>(1, keys.size() / 10);
    std::size_t copied = 0;
    for (const auto& key : keys) {
        configData[key] = platform::remoteConfig().valueJson(key, "{}");
        if (++copied % chunk == 0) co_await engine::nextFrame();
    }
    // Then what the service no longer lists goes (as it stands now: a later fetch may have added keys).
    auto listed = platform::remoteConfig().keys();
    std::erase_if(configData, [&listed](const auto& entry) {
        return std::find(listed.begin(), listed.end(), entry.first) == listed.end();
    });
}

template <>
std::string RemoteConfigManager::GetConfigValue<std::string>(const std::string& key) const {
    auto it = configData.find(key);
    if (it == configData.end()) return {};
    // A plain text comes without its quotes; anything else (the news page's element tree) as its
    // JSON text, for the reader to parse.
    auto v = nlohmann::json::parse(it->second, nullptr, false);
    return v.is_string() ? v.get<std::string>() : it->second;
}

template <>
int RemoteConfigManager::GetConfigValue<int>(const std::string& key) const {
    auto v = parsed(configData, key);
    if (v.is_number_integer()) return v.get<int>();
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        int n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (ec == std::errc() && end == s.data() + s.size()) return n;
    }
    return 0;
}

template <>
bool RemoteConfigManager::GetConfigValue<bool>(const std::string& key) const {
    auto v = parsed(configData, key);
    return v.is_boolean() ? v.get<bool>() : (v.is_string() && v == "true");
}
