#pragma once
/// A mini-game's help button. On the player's first visit it opens its explanation by itself, with
/// the scene's other controls switched off until the explanation is closed; the flag that it has been
/// seen is kept under the button's object name. Every tap on it makes the shared sound.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// CheckFirsTutor: a help button that opens itself once.
class CheckFirsTutor : public engine::Component {
public:
    engine::Ref<engine::Object> TutorPanel; ///< the explanation (opened by the button's own handler)

    /// Whether the help under `name` has been opened before.
    static bool seen(const std::string& name);

    void start() override;
    /// The tap's sound.
    void PlayTutorFX();
    /// The explanation's close control: the scene's controls take touches again.
    void PlayTutorColiders();
};
