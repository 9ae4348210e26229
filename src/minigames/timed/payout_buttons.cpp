/*
 * Guards a payout with one flag: the first claim clears it and locks the buttons, and the next
 * enable resets both.
 */
#include "minigames/timed/payout_buttons.h"

namespace minigames {

bool PayoutButtons::claim() {
    if (!open_) return false;
    open_ = false;
    for (auto& b : buttons)
        if (auto* button = b.tryGet()) button->interactable = false;
    return true;
}

void PayoutButtons::onEnable() {
    open_ = true;
    for (auto& b : buttons)
        if (auto* button = b.tryGet()) button->interactable = true;
}

} // namespace minigames
