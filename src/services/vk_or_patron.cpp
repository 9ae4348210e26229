/*
 * Chooses the support page from the stored language each time the button is enabled, then sets
 * link and picture to match. A language changed while the button is shown takes effect at the next
 * enable.
 */
#include "services/vk_or_patron.h"

#include "engine/render/assets.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "services/open_url.h"
#include "services/url_manager.h"
#include "shell/localization_manager.h"

const char* VkOrPatron::pageFor(const std::string& language) {
    return language == "ru_RU" || language == "be_BY" ? "boosty" : "patreon";
}

void VkOrPatron::onEnable() {
    const std::string language = shell::LocalizationManager::StoredLanguage();
    // Made a `std::string` first, because comparing two `const char*` would compare addresses.
    const bool donation = std::string(pageFor(language)) == "boosty";
    const std::string page = pageAddress(pageFor(language));
    if (auto* o = openURL.tryGet()) o->SetUrl(page);
    if (auto* i = image.tryGet()) {
        const std::string& sprite = images[donation ? 1 : 0];
        i->setEnabled(!sprite.empty());
        if (!sprite.empty()) {
            i->setSprite(engine::render::assets().sprite(sprite));
            i->setNativeSize();
        }
    }
    if (page.empty()) object().setActive(false);
}
