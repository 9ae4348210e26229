/*
 * Keeps the chosen icon as an index in the store alone: a press writes the next index, and the
 * update of each frame draws whatever the store then names. The key is one constant, so all
 * buttons with this component share the same choice.
 */
#include "shell/switch_icon_on_button.h"

#include "engine/app/host.h"
#include "platform/store.h"

namespace {
constexpr const char* key = "iconsId";
}

int SwitchIconOnButton::shownIndex() const {
    auto stored = engine::host().store().getInt(key, 0);
    // With three icons, a stored 3 or -1 reads as 0, so a set that has become shorter still gives
    // a valid index.
    return stored >= 0 && stored < static_cast<std::int64_t>(icons.size()) ? static_cast<int>(stored) : 0;
}

void SwitchIconOnButton::Pluse() {
    if (icons.empty()) return;
    int next = shownIndex() + 1;
    engine::host().store().setInt(key, next == static_cast<int>(icons.size()) ? 0 : next);
}

void SwitchIconOnButton::update() {
    if (icons.empty() || !iconRenderer) return;
    iconRenderer->setSprite(icons[shownIndex()]);
}
