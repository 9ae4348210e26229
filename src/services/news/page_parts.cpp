/*
 * Gives a built news page its behaviour that depends on the player's language. A tap runs from the
 * handler bound in awake to Listener, which picks the link for the current language and lets it
 * through only if it is fetchable. The language is read afresh each time, so a change needs no new
 * binding.
 */
#include "services/news/page_parts.h"

#include "engine/app/host.h"
#include "engine/ui/button.h"
#include "platform/downloads/cache_names.h"
#include "platform/links.h"
#include "platform/log.h"
#include "platform/store.h"

namespace news {

std::string currentLanguage() {
    // Without a host the language is empty, which selects the main links and leaves the media
    // object shown.
    return engine::hasHost() ? engine::host().store().getString("Language") : std::string();
}

bool usesRussianLinks(const std::string& language) { return language == "ru_RU" || language == "be_BY"; }

} // namespace news

namespace {
const platform::Log buttonLog{"NewsButton"};
}

const std::string& NewsButton::chosenUrl() const {
    return news::usesRussianLinks(news::currentLanguage()) ? UrlButtonRu() : urlButton;
}

bool NewsButton::Listener() {
    const std::string& url = chosenUrl();
    if (!platform::downloads::fetchable(url)) {
        buttonLog.warn("not an http or https page, not opened: {}", url);
        return false;
    }
    return platform::Links::open(url);
}

void NewsButton::awake() {
    if (auto* b = object().find<engine::ui::Button>()) b->onClick.add(*this, [this] { Listener(); });
}

void SceneObjectMediaController::onEnable() {
    if (auto* o = obj.tryGet()) o->setActive(news::currentLanguage() != "ua_UA");
}
