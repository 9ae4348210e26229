#include "items/auto_set_name_product.h"

#include "engine/ui/label.h"
#include "items/universal_product.h"
#include "platform/log.h"
#include "shell/localization_manager.h"

namespace {
const platform::Log logger("AutoSetNameProduct");
} // namespace

void AutoSetNameProduct::UpdateName() {
    // Clothes cards get their names once the wardrobe's cards exist.
    if (!UniversalProduct) return;
    auto* card = object().findInParents<::UniversalProduct>();
    auto* label = find<engine::ui::Label>();
    if (!card || !label) return;
    std::string key = std::to_string(card->Id);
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
