#pragma once
/// StoreButtonsBuyed: a button that can be pressed only once the location of its object's name is
/// bought; it looks again each time it is shown.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "shell/buy_location.h"

class StoreButtonsBuyed : public engine::Component {
public:
    void Reload() {
        if (auto* b = find<engine::ui::Button>()) b->interactable = BuyLocation::bought(object().name);
    }

    void onEnable() override { Reload(); }
};
