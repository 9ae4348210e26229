/*
 * Both components read the stored language each time they are enabled, so a changed language takes
 * effect at the next showing.
 */
#include "services/social_media.h"

#include "engine/scene/object.h"
#include "platform/log.h"
#include "shell/localization_manager.h"

namespace {
const platform::Log socialLog{"SocialMedia"};
}

// The match is exact: a ua_UA player gets none of the four names, a ru_RU player "Patreon" and
// "vk".
bool SocialMediaController::showsFor(const std::string& name, const std::string& language) {
    const bool ru = language == "ru_RU", ua = language == "ua_UA";
    if (name == "instagram" || name == "twitter") return !ru && !ua;
    if (name == "Patreon") return !ua;
    if (name == "vk") return ru;
    return false;
}

void SocialMediaController::onEnable() {
    const std::string language = shell::LocalizationManager::StoredLanguage();
    if (language != "ua_UA") socialLog.debug("{}", language);
    object().setActive(showsFor(object().name, language));
}

void SubscriptionRegionLogic::onEnable() {
    const bool ru = shell::LocalizationManager::StoredLanguage() == "ru_RU";
    if (auto* b = boosty.tryGet()) b->setActive(ru);
    if (auto* p = patreon.tryGet()) p->setActive(!ru);
}
