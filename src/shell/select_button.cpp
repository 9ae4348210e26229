#include "shell/select_button.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/log.h"

#include <stdexcept>

namespace {
const platform::Log logger("SelectButton");

void paint(engine::Object& tab, engine::Color image, engine::Color text) {
    tab.get<engine::ui::Image>().color = image;
    tab.child(0).get<engine::ui::Label>().color = text;
}
} // namespace

void SelectButton::resetTabs() {
    for (auto& tab : mass) paint(*tab, plainTab, plainText);
}

void SelectButton::Reload(int a) {
    logger.debug("tab {} of {}", a, mass.size());
    resetTabs();
    if (a < 0 || a >= static_cast<int>(mass.size()))
        throw std::out_of_range("no tab " + std::to_string(a) + " in a bar of " +
                                std::to_string(mass.size()));
    paint(*mass[a], selectedColorButton, selectedColorText);
}

void SelectButton::Reload(SelectButton& other) { other.resetTabs(); }
