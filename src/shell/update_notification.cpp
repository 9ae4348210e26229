/*
 * Asks for the remote settings once at start and decides from them whether the update panel shows.
 * The handler is added before the fetch, so even a quick answer finds it. LoadKeys clears the
 * listening flag, so later completions change nothing.
 */
#include "shell/update_notification.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "platform/remote_config.h"
#include "shell/closer_all_colider.h"
#include "shell/game_manager.h"

namespace {
#if defined(__APPLE__)
constexpr bool apple = true;
#else
constexpr bool apple = false;
#endif
} // namespace

void UpdateNotification::start() {
    auto& config = platform::remoteConfig();
    listening_ = true;
    config.fetchCompleted.add(*this, [this] {
        if (listening_) LoadKeys();
    });
    if (engine::hasHost()) config.fetch(engine::host().http());
}

// With the default ids this gives "checkUpdate12IOS" on Apple builds and "checkUpdate12" on all
// others.
std::string UpdateNotification::updateKey() const {
    return apple ? "checkUpdate" + std::to_string(idUpdateIOS) + "IOS"
                 : "checkUpdate" + std::to_string(idUpdateAndroid);
}

void UpdateNotification::LoadKeys() {
    listening_ = false;
    if (goolgePlay) goolgePlay->setActive(!apple);
    if (appStore) appStore->setActive(apple);
    // A setting that is absent counts as false, so the panel stays hidden and the colliders are
    // left alone.
    bool asked =
        platform::remoteConfig().getBool(updateKey(), false) && GameManager::storedInt("FirstIn") == 2;
    if (asked) CloserAllColider::ClickOff();
    if (panel) panel->setActive(asked);
}
