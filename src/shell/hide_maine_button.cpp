/*
 * Switches the main buttons and the touch input together, so hidden controls and disabled input go
 * hand in hand. Full hiding builds on the settings variant and adds the button that leads back.
 */
#include "shell/hide_maine_button.h"

#include "shell/closer_all_colider.h"

void HideMaineButton::setMainButtons(bool shown) {
    for (auto* o : {&plus, &store, &menue, &frog, &task, &watering, &seesontask, &seesonGame})
        if (*o) (*o)->setActive(shown);
}

void HideMaineButton::Hide() {
    HideSettings();
    if (show) show->setActive(true);
}

void HideMaineButton::Show() {
    setMainButtons(true);
    if (show) show->setActive(false);
    CloserAllColider::ColseAllButtonsStatic(true);
}

void HideMaineButton::HideSettings() {
    setMainButtons(false);
    CloserAllColider::ColseAllButtonsStatic(false);
}
