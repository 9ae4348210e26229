#pragma once
/// ItemCounterSlider: the collection counter, how many of the game's items the player owns, as a
/// text ("120 of 600") and a bar.

#include "engine/scene/component.h"
#include "engine/ui/label.h"
#include "engine/ui/scrollbar.h"

#include <string>

class ItemCounterSlider : public engine::Component {
public:
    engine::Ref<engine::ui::Scrollbar> scrollbar;
    engine::Ref<engine::ui::Label> text;

    void onEnable() override;

    /// "ItemCountGeted"'s text with every "-" the owned count and every "+" the total.
    static std::string counterText(const std::string& pattern, int owned, int total);
};
