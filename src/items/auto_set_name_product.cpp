/*
 * Finds the card above the label and writes the translation for its number, using the plain number
 * for decorations, such as "561", and a prefix for outfits, such as "Clothes312".
 */
#include "items/auto_set_name_product.h"

#include "engine/ui/label.h"
#include "items/character_items.h"
#include "items/universal_product.h"
#include "platform/log.h"
#include "shell/localization_manager.h"

namespace {
const platform::Log logger("AutoSetNameProduct");
} // namespace

void AutoSetNameProduct::UpdateName() {
    auto* label = find<engine::ui::Label>();
    if (!label) return;
    std::string key;
    if (UniversalProduct) {
        // The leading colons are needed because the bool member of the same name hides the class.
        auto* card = object().findInParents<::UniversalProduct>();
        if (!card) return;
        key = std::to_string(card->Id);
    } else if (CharacterItems) {
        auto* card = object().findInParents<::CharacterItems>();
        // An Id of -1 marks an empty card, whose label keeps its text.
        if (!card || card->Id == -1) return;
        key = "Clothes" + std::to_string(card->Id);
    } else {
        return;
    }
    try {
        label->text = localizedText.Text(key, *label);
    } catch (const std::exception&) {
    }
    try {
        label->text = localizedText.Text(key, *label);
    } catch (const std::exception& e) {
        logger.error("the name of {} is not shown: {}", key, e.what());
    }
}
