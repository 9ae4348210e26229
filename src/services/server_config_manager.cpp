/*
 * Holds one web address and keeps it current. awake claims the single instance and loads the
 * cached address, then start subscribes to completed fetches and begins the refresh loop. Each
 * completed fetch, whoever asked for it, goes through OnRemoteConfigFetched, which alone replaces
 * and stores the address.
 */
#include "services/server_config_manager.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/service_address.h"
#include "platform/store.h"

namespace {

const platform::Log serverLog{"ServerConfigManager"};

// Removes every slash at the end, so a setting of only slashes becomes empty and is treated as
// unset.
std::string withoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

} // namespace

std::string ServerConfigManager::readyUrl() {
    auto* m = Instance.tryGet();
    return m ? m->cachedUrl : std::string{};
}

void ServerConfigManager::awake() {
    if (Instance && Instance.get() != this) return;
    Instance = engine::Ref<ServerConfigManager>(this);
    engine::Object* root = &object();
    while (root->parent()) root = root->parent();
    world().keep(*root);
    // Offline, nothing may leave the machine: a cached address from an online run stays unused.
    if (engine::hasHost() && !platform::serviceBase().empty())
        cachedUrl = engine::host().store().getString(SERVER_URL_KEY, "");
    serverLog.debug("++++ {}", cachedUrl);
}

void ServerConfigManager::start() {
    if (Instance.get() != this) return;
    // Subscribed before the loop's first fetch, so that its completion cannot be missed.
    platform::remoteConfig().fetchCompleted.add(*this, [this] { OnRemoteConfigFetched(); });
    run(InitializeServerUrl());
}

engine::Routine ServerConfigManager::InitializeServerUrl() {
    for (;;) {
        // The host is tested on every round, so a round without one only waits for the next.
        if (engine::hasHost()) platform::remoteConfig().fetch(engine::host().http());
        co_await engine::seconds(refreshInterval);
    }
}

void ServerConfigManager::OnRemoteConfigFetched() {
    std::string base = platform::serviceBase();
    if (base.empty() || !engine::hasHost()) return;
    std::string value = withoutTrailingSlash(platform::remoteConfig().getString(REMOTE_KEY, ""));
    if (value.empty()) {
        // An empty setting never changes a known address; before one is known, the service that
        // leaves it empty means itself.
        if (!cachedUrl.empty()) return;
        value = base;
    }
    // rfind with position 0 is a prefix test, and it is case-sensitive. A rejected value leaves
    // the address in use untouched.
    if (value.rfind("http://", 0) != 0 && value.rfind("https://", 0) != 0) {
        serverLog.warn("the web service's address is not a web address: {}", value);
        return;
    }
    if (value == cachedUrl) return;
    cachedUrl = value;
    engine::host().store().setString(SERVER_URL_KEY, value);
    serverLog.info("🔄 Server URL обновлён: {}", value);
}
