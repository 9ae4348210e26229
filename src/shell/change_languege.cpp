/*
 * Steps through a list of language codes and hands the chosen one to the localization manager.
 * `numberRaw` is the only position kept: `Change` moves it and `update` derives the neighbouring
 * codes from it every frame. The middle text is read from the manager instead, so it shows the
 * language in force.
 */
#include "shell/change_languege.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "shell/localization_manager.h"

namespace shell {

// A manager found by its tag is kept in the field, so the search is repeated only while that
// reference is empty.
LocalizationManager& ChangeLanguege::manager() {
    if (!localizationManager) {
        auto* holder = engine::world().findWithTag(LocalizationManager::Tag);
        localizationManager = holder ? holder->find<LocalizationManager>() : nullptr;
    }
    return *localizationManager;
}

void ChangeLanguege::Change(int count) {
    int last = static_cast<int>(langueages.size());
    if ((count < 0 && numberRaw <= 1) || (count > 0 && numberRaw >= last)) return;
    // A longer jump that would overshoot is refused, not clamped: with three codes, position 2 and
    // a count of 2 give 4, and nothing changes.
    int position = numberRaw + count;
    if (position < 1 || position > last) return;
    numberRaw = position;
    manager().SetCurrentLanguage(langueages[static_cast<std::size_t>(numberRaw - 1)]);
}

void ChangeLanguege::update() {
    int last = static_cast<int>(langueages.size());
    // Positions count from 1 and indices from 0; past either end the text is empty, so the first
    // code shows nothing before it.
    auto at = [&](int position) {
        return position >= 1 && position <= last ? langueages[static_cast<std::size_t>(position - 1)]
                                                 : std::string();
    };
    if (curent) curent->text = manager().CurrentLanguage();
    if (back) back->text = at(numberRaw - 1);
    if (next) next->text = at(numberRaw + 1);
}

} // namespace shell
