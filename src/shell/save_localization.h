#pragma once
/// SaveLocalization: writes a downloaded language pack as that language's file in the persistent
/// folder, where the translator looks first.

#include "engine/scene/component.h"

#include <string>

namespace shell {

class SaveLocalization : public engine::Component {
public:
    /// Writes `text` as the language file of `langName`, replacing an installed one whole or not at
    /// all. False when the code names no plain file or the file cannot be written.
    bool Save(const std::string& text, const std::string& langName) const;
};

} // namespace shell
