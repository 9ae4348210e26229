#pragma once
/// CloseColiderAge: keeps the world from taking touches while the age screen is up.

#include "engine/scene/component.h"
#include "shell/closer_all_colider.h"

class CloseColiderAge : public engine::Component {
public:
    void start() override { CloserAllColider::ClickOff(); }
};
