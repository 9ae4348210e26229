#pragma once
/// LoadLocalization: fetches a language pack from the remote settings and installs it. A pack is the
/// text of a language file cut into numbered chunks: lang + "count" of them under lang + " " + i, its
/// version under lang + "Bool". The installed version is kept in the store under the same key.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <string>

namespace shell {

class LocalizationManager;
class SaveLocalization;

class LoadLocalization : public engine::Component {
public:
    engine::Ref<LocalizationManager> localizationManager; ///< found by its tag when not set
    engine::Ref<SaveLocalization> saveLocalization;       ///< the writer; this object's own when not set

    std::string langName;       ///< the pack being installed
    std::int64_t lenghtInt = 0; ///< its chunk count
    std::string res;            ///< its chunks, joined

    /// How an install ended.
    enum class Result { Installed, Current, Broken, NotWritten };
    /// Installs the offered pack of `langName` and switches the game to it, unless the installed one
    /// is current. A pack that does not read as a language file, or that cannot be written, changes
    /// nothing: not the file, not the version, not the language.
    Result LoadOrder(const std::string& langName);

    /// The version of `langName`'s pack that is installed (0: none) and the one offered (0: none).
    static std::int64_t installedVersion(const std::string& langName);
    static std::int64_t offeredVersion(const std::string& langName);
};

} // namespace shell
