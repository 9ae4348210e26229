#pragma once
/// CloseGame: the control that quits the game.

#include "engine/scene/component.h"

class CloseGame : public engine::Component {
public:
    /// Ends the game after this frame.
    void Close();
};
