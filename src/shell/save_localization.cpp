/*
 * The language name is first turned into a file path by the localization manager, and the text is
 * then written there in one atomic step.
 */
#include "shell/save_localization.h"

#include "platform/files.h"
#include "platform/log.h"
#include "shell/localization_manager.h"

namespace shell {

bool SaveLocalization::Save(const std::string& text, const std::string& langName) const {
    static const platform::Log log{"SaveLocalization"};
    auto path = LocalizationManager::PackFile(langName);
    // A name that gives no path is refused before anything is written.
    if (!path) {
        log.warn("no language pack can be named \"{}\"", langName);
        return false;
    }
    return platform::Files::writeAtomic(*path, text);
}

} // namespace shell
