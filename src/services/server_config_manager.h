#pragma once
/// ServerConfigManager: the base address of the game's web service (registration and events), kept
/// for the whole run. It comes from the remote setting "server_url" and is cached in the store, so a
/// later launch knows it at once; it is refreshed every five minutes. An empty or missing setting
/// never clears a known address, and while the game is offline (no service address) it stays empty.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

class ServerConfigManager : public engine::Component {
public:
    /// The live manager; null until one is made.
    inline static engine::Ref<ServerConfigManager> Instance;

    static constexpr const char* SERVER_URL_KEY = "server_url_prefs"; ///< the store's cached address
    static constexpr const char* REMOTE_KEY = "server_url";           ///< the remote setting

    /// The base address in use, without a trailing slash; empty while none is known.
    std::string cachedUrl;
    /// Seconds between two fetches of the remote settings.
    float refreshInterval = 300;

    const std::string& CurrentServerURL() const { return cachedUrl; }
    /// The address when a manager lives and knows one; empty otherwise.
    static std::string readyUrl();

    void awake() override;
    void start() override;

    /// Takes "server_url" of the remote settings just fetched (the service's own address when empty).
    void OnRemoteConfigFetched();

private:
    engine::Routine InitializeServerUrl();
};
