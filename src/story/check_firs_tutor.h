#pragma once
/// A mini-game's help button. On the player's first visit it opens its explanation by itself, with
/// the scene's other controls switched off until the explanation is closed; the flag that it has been
/// seen is kept under the button's object name.

#include "engine/scene/component.h"

/// CheckFirsTutor: a help button that opens itself once.
class CheckFirsTutor : public engine::Component {
public:
    /// Whether the help under `name` has been opened before.
    static bool seen(const std::string& name);

    void start() override;
};
