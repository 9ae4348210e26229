#pragma once
/// Gives the world text on its object the font of the current language when it starts.

#include "engine/scene/component.h"
#include "shell/localized_text.h"

namespace shell {

/// The font setter of a world text.
class SetFonts : public engine::Component {
public:
    LocalizedText localizedText; ///< the translator

    void start() override;
};

} // namespace shell
