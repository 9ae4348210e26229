/*
 * Installs a language pack in a fixed order: compare versions, join the chunks, check the text,
 * write the file, record the version, switch the language. Each step that fails returns before the
 * later ones, so the recorded version stands for a file that was written.
 */
#include "shell/load_localization.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "shell/localization_manager.h"
#include "shell/save_localization.h"

namespace shell {

namespace {
const platform::Log packLog{"LoadLocalization"};
}

std::int64_t LoadLocalization::installedVersion(const std::string& langName) {
    return engine::host().store().getInt(langName + "Bool", 0);
}

std::int64_t LoadLocalization::offeredVersion(const std::string& langName) {
    return platform::remoteConfig().getInt(langName + "Bool", 0);
}

LoadLocalization::Result LoadLocalization::LoadOrder(const std::string& lang) {
    langName = lang;
    res.clear();
    auto& config = platform::remoteConfig();
    lenghtInt = config.getInt(lang + "count", 0);
    const std::int64_t offered = offeredVersion(lang);
    const std::int64_t installed = installedVersion(lang);
    // Installed 3 of offered 3 stops here. Version 0 means none, so 0 against 0 still goes on to
    // the chunks.
    if (installed >= offered && installed != 0) return Result::Current;
    // A count of 2 for "pl_PL" joins "pl_PL 0" and "pl_PL 1". A count of 0 leaves the text empty,
    // which fails the check below.
    for (std::int64_t i = 0; i < lenghtInt; ++i) res += config.getString(lang + " " + std::to_string(i));
    // A pack that would not load would replace a working file and block its own retry.
    if (!LocalizationManager::IsLanguageFile(res)) {
        packLog.warn("the pack of {} is not a language file; nothing installed", lang);
        return Result::Broken;
    }
    if (!saveLocalization) {
        auto* own = object().find<SaveLocalization>();
        saveLocalization = own ? own : &object().add<SaveLocalization>();
    }
    if (!saveLocalization->Save(res, lang)) return Result::NotWritten;
    // Recorded only after the write; otherwise a failed write would make the next try return
    // `Current`.
    engine::host().store().setInt(lang + "Bool", offered);
    packLog.info("pack {} version {} installed", lang, offered);
    if (!localizationManager) {
        auto* holder = engine::world().findWithTag(LocalizationManager::Tag);
        localizationManager = holder ? holder->find<LocalizationManager>() : nullptr;
    }
    // Reads the language's file again, so it has to follow `Save`. Without a manager the pack is
    // installed but the language is not switched.
    if (auto* m = localizationManager.tryGet()) m->SetCurrentLanguage(lang);
    return Result::Installed;
}

} // namespace shell
