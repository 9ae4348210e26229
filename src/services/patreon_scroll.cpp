#include "services/patreon_scroll.h"

#include "engine/app/host.h"
#include "platform/remote_config.h"

void PatreonScroll::Order() {
    auto& config = platform::remoteConfig();
    if (!listening_) {
        config.fetchCompleted.add(*this, [this] { LoadKeys(); });
        listening_ = true;
    }
    if (engine::hasHost()) config.fetch(engine::host().http());
    LoadKeys();
}

void PatreonScroll::LoadKeys() { address = platform::remoteConfig().getString(addressKey, address); }
