#pragma once
/// AutoSetNameProduct: writes a card's name in the current language when it starts, from the
/// ItemNumber of the card it sits on.

#include "engine/scene/component.h"
#include "shell/localized_text.h"

class AutoSetNameProduct : public engine::Component {
public:
    bool UniversalProduct = true; ///< a decoration card
    bool CharacterItems = false;  ///< a clothes card

    inline static shell::LocalizedText localizedText;

    void start() override { UpdateName(); }
    void UpdateName();
};
