#include "services/url_manager.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "services/open_url.h"

namespace {
const platform::Log urlLog{"URLManager"};
}

void URLManager::start() {
    if (nameRequest.empty()) nameRequest = object().name;
    Order();
}

void URLManager::Order() {
    urlLog.debug("[Order]");
    auto& config = platform::remoteConfig();
    if (!listening_) config.fetchCompleted.add(*this, [this] { LoadKeys(); });
    listening_ = true;
    if (engine::hasHost()) config.fetch(engine::host().http());
}

void URLManager::LoadKeys() {
    if (nameRequest.empty() || loaded) return;
    adress = platform::remoteConfig().getString(nameRequest);
    urlLog.debug("{}: {}", nameRequest, adress);
    UpdateAdress();
    loaded = true;
}

void URLManager::UpdateAdress() {
    auto& store = engine::host().store();
    const std::string key = "adress" + nameRequest;
    if (store.getString(key, defoltURL) != adress) store.setString(key, adress);
}

std::string URLManager::address() const {
    auto& store = engine::host().store();
    const std::string key = "adress" + nameRequest;
    if (!store.has(key)) return defoltURL;
    std::string fetched = store.getString(key);
    // The remote settings are not trusted with other kinds of link.
    if (!fetched.empty() && !platform::Links::allowed(fetched, platform::Links::Kind::WebOrMail)) {
        urlLog.warn("{}: a remote link of a kind that is not opened", nameRequest);
        return {};
    }
    return fetched;
}

void URLManager::OpenSocialURL() {
    std::string link = address();
    if (!link.empty()) OpenURL::OpenUrl(link);
}
