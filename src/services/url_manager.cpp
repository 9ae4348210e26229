/*
 * Lets a fetched setting override a built-in link. start asks for a fetch, the first completion
 * runs LoadKeys, and keep stores the result; a click reads the store through addressOf, so an
 * address from an earlier run works before any fetch completes.
 */
#include "services/url_manager.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "services/open_url.h"
#include "shell/link_settings.h"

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
    // A second subscription would call LoadKeys twice for each fetch.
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

void URLManager::UpdateAdress() { keep(nameRequest, adress, defoltURL); }

void URLManager::keep(const std::string& key, const std::string& fetched, const std::string& fallback) {
    auto& store = engine::host().store();
    // With nothing stored, a fetched address equal to the fallback is not written, so the link
    // goes on following the fallback.
    if (store.getString("adress" + key, fallback) != fetched) store.setString("adress" + key, fetched);
}

std::string URLManager::address() const { return addressOf(nameRequest, defoltURL); }

std::string URLManager::addressOf(const std::string& key, const std::string& fallback) {
    auto& store = engine::host().store();
    // An address stored as empty counts as present: the fallback is not used and a click opens
    // nothing.
    if (!store.has("adress" + key)) return fallback;
    std::string fetched = store.getString("adress" + key);
    // The remote settings are not trusted with other kinds of link.
    if (!fetched.empty() && !platform::Links::allowed(fetched, platform::Links::Kind::WebOrMail)) {
        urlLog.warn("{}: a remote link of a kind that is not opened", key);
        return {};
    }
    return fetched;
}

std::string pageAddress(const std::string& setting) {
    return URLManager::addressOf(setting, shell::linkSetting(setting));
}

void URLManager::OpenSocialURL() {
    std::string link = address();
    if (!link.empty()) OpenURL::OpenUrl(link);
}
