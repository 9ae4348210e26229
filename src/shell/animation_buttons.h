#pragma once
/// The quarter-second fade of the jump menu's buttons: their pictures go from clear to white and their
/// texts from clear to dark grey, or back.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

/// AnimationButtons: fades the jump menu's buttons in and out.
class AnimationButtons : public engine::Component {
public:
    static constexpr float rate = 4; ///< of the fade, per second
    inline static const engine::Color textColor{0.1960784f, 0.1960784f, 0.1960784f, 1};

    // Set on the scene object
    std::vector<engine::Ref<engine::Object>> objects; ///< each with a picture, a text, or both
    engine::Ref<engine::Object> JumpMenue;            ///< the jump menu

    // Fading
    /// Shows the menu (the grandparent of the first button) and fades the buttons in.
    void PlayOn();
    /// Fades the buttons out; they stay shown, fully clear.
    void PlayOff();
    /// Hides the jump menu.
    void SetOff();

private:
    engine::Routine fade(bool in);
    void paint(float alpha, bool show);

    engine::RoutineId fade_;
};
