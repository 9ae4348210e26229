#pragma once
/// RemoteConfigManager: the game-long copy of the remote settings, each kept as its JSON text and read
/// by key with a type. It asks for a fetch when it starts and copies the settings again, a few keys a
/// frame, after every completed fetch, whoever asked for it; a copy overwrites the entries in place and
/// at its end removes the keys the service no longer lists. Until the first copy every lookup gives the
/// type's default. One lives for the whole run: a later copy removes itself.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "platform/remote_config.h"

#include <string>
#include <unordered_map>

class RemoteConfigManager : public engine::Component {
public:
    /// The live manager; null until one is made.
    inline static engine::Ref<RemoteConfigManager> Instance;

    /// Every setting of the last completed fetch copied so far, as JSON text.
    std::unordered_map<std::string, std::string> configData;
    /// What each fetch tells the service of the player and of the build: nothing.
    platform::RemoteConfig::Attributes userAttributes, appAttributes;

    void awake() override;
    void start() override;

    /// The setting as `T` (text, a whole number or true/false; a setting that is not a plain text reads
    /// as text in its JSON form); the type's default when not copied
    /// (yet) or of another type.
    template <class T>
    T GetConfigValue(const std::string& key) const;

    /// Asks the remote settings service for a fetch.
    void FetchRemoteConfig();
    /// Starts a copy of the fetched settings.
    void OnFetchCompleted();

private:
    engine::Routine ApplyRemoteSettingsInChunks();
};

template <>
std::string RemoteConfigManager::GetConfigValue<std::string>(const std::string& key) const;
template <>
int RemoteConfigManager::GetConfigValue<int>(const std::string& key) const;
template <>
bool RemoteConfigManager::GetConfigValue<bool>(const std::string& key) const;
