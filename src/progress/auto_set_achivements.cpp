/*
 * Finds a card's tier by the number in the card's name and writes the tier's text and progress
 * into the label.
 */
#include "progress/auto_set_achivements.h"

#include "engine/ui/label.h"
#include "platform/log.h"
#include "progress/achivment_manager.h"
#include "shell/localization_manager.h"

#include <charconv>

namespace {
const platform::Log logger("AutoSetAchivements");
} // namespace

std::string AutoSetAchivements::textFor(const std::string& key, int reward) {
    const auto* tier = AchivmentManager::tierOfReward(reward);
    if (!tier) return {};
    // The café's cards name their target by the threshold itself.
    std::string target =
        tier->group == 7 ? std::to_string(*tier->threshold) : localizedText.Text(key + "HowMatch");
    return localizedText.Text(key) + "\n" + std::to_string(AchivmentManager::counterValue(*tier)) + " \\ " +
           target;
}

void AutoSetAchivements::start() {
    auto* label = find<engine::ui::Label>();
    if (!label) return;
    try {
        const auto* card = object().parent() ? object().parent()->parent() : nullptr;
        int reward = 0;
        // A missing card or a name without a number leaves reward at 0, which no tier gives, so
        // the label keeps its text.
        if (card) std::from_chars(card->name.data(), card->name.data() + card->name.size(), reward);
        if (AchivmentManager::tierOfReward(reward)) label->text = textFor(key, reward);
    } catch (const std::exception& e) {
        logger.debug("the card keeps its text: {}", e.what());
    }
    // Outside the try, so the font is set even when fetching the text failed.
    auto font = shell::LocalizationManager::GetFontLocalized();
    if (!font.family.empty()) label->style.family = font.family;
}
