/*
 * Opens addresses outside the game, by a direct call to OpenUrl or by a click on the button found
 * at start.
 */
#include "services/open_url.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "platform/links.h"
#include "platform/log.h"
#include "shell/localization_manager.h"

namespace {
const platform::Log linkLog{"OpenURL"};
}

void OpenURL::OpenUrl(const std::string& url) {
    // A failure goes to the log only; the caller is not told.
    if (!platform::Links::open(url)) linkLog.warn("could not open {}", url);
}

void OpenURL::start() {
    if (auto* button = find<engine::ui::Button>()) button->onClick.add(*this, [this] { Click(); });
}

void OpenURL::Click() {
    if (social && shell::LocalizationManager::StoredLanguage() == "ua_UA") return;
    if (!url.empty()) OpenUrl(url);
}
