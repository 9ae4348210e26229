#pragma once
/// HideMaineButton: clears the HUD's main buttons away for an unobstructed view of the location, and
/// brings them back with its `show` button (which is not tagged "Button", so it stays touchable while
/// everything else is switched off).

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class HideMaineButton : public engine::Component {
public:
    // The HUD's main buttons; any of them may be unset
    engine::Ref<engine::Object> plus, store, menue, frog, task, watering, seesontask, seesonGame;
    engine::Ref<engine::Object> show; ///< brings them back

    /// Hides the main buttons, shows `show` and switches every tagged collider, button and visitor off.
    void Hide();
    /// The reverse.
    void Show();
    /// Hides the main buttons and switches everything off, leaving `show` as it is.
    void HideSettings();

private:
    void setMainButtons(bool shown);
};
