#pragma once
/// AutoSetAchivements: the text of an achievement card, written once when it starts: what the tier
/// asks for, and on a second line the count so far against the target ("12 \ 30"). The card is the
/// text's grandparent, named by the tier's reward ItemNumber.

#include "engine/scene/component.h"
#include "shell/localized_text.h"

#include <string>

class AutoSetAchivements : public engine::Component {
public:
    std::string key; ///< the text key of what the tier asks for
    inline static shell::LocalizedText localizedText;

    void start() override;
    /// The card's text of `key` for the tier that gives `reward`; empty for no tier. A card
    /// of no tier keeps its text and only takes the language's font.
    static std::string textFor(const std::string& key, int reward);
};
