#pragma once
/// One win pays once: the payout and prize buttons of a success panel, which all stop paying as soon
/// as one of them is pressed, and pay again only when the panel is shown anew.

#include "engine/scene/component.h"
#include "engine/ui/button.h"

#include <vector>

namespace minigames {

class PayoutButtons : public engine::Component {
public:
    std::vector<engine::Ref<engine::ui::Button>> buttons;

    /// True for the first press since the panel was shown, which locks every button.
    bool claim();
    bool open() const { return open_; }

    void onEnable() override;

private:
    bool open_ = true;
};

} // namespace minigames
