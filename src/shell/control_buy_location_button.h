#pragma once
/// ControlBuyLocationButton: a control that exists only once its location is bought (shown when the
/// purchase flag of its object's name is 1, hidden otherwise).

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "shell/buy_location.h"

class ControlBuyLocationButton : public engine::Component {
public:
    void awake() override { object().setActive(BuyLocation::bought(object().name)); }
};
