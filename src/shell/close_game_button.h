#pragma once
/// CloseGameButton: on the screens that carry it, the device's back key (Escape) quits the game.

#include "engine/scene/component.h"

class CloseGameButton : public engine::Component {
public:
    void update() override;
    /// Bound to a control: quits.
    void Out();
};
