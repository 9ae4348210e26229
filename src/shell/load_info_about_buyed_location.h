#pragma once
/// LoadInfoAboutBuyedLocation: a location button whose lock overlay is its child 0; once the location
/// is bought it drops the overlay and takes taps.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "shell/buy_location.h"

class LoadInfoAboutBuyedLocation : public engine::Component {
public:
    void Reload() {
        if (!BuyLocation::bought(object().name)) return;
        if (object().childCount() > 0) object().child(0).setActive(false);
        if (auto* b = find<engine::ui::Button>()) b->setEnabled(true);
    }

    void start() override { Reload(); }
};
