#include "shell/btn_switch_lang.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "shell/localization_manager.h"

namespace shell {

void BtnSwitchLang::awake() {
    if (auto* button = find<engine::ui::Button>()) button->onClick.add(*this, [this] { OnButtonClick(); });
}

void BtnSwitchLang::OnButtonClick() {
    if (!localizationManager) {
        auto* holder = engine::world().findWithTag(LocalizationManager::Tag);
        localizationManager = holder ? holder->find<LocalizationManager>() : nullptr;
    }
    // A language pack's button before its pack is installed: its board opens the download instead.
    if (!LocalizationManager::LanguageFile(object().name)) return;
    localizationManager->SetCurrentLanguage(object().name);
}

} // namespace shell
