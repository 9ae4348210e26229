#pragma once
/// CloseGame: a control that quits the game (the settings' quit button).

#include "engine/scene/component.h"

class CloseGame : public engine::Component {
public:
    /// Saves and asks the program to end.
    static void Close();
};
