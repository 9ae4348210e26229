#pragma once
/// A language button: its object's name is the language code it picks ("en_US").

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace shell {

class LocalizationManager;

/// The language button of the settings page.
class BtnSwitchLang : public engine::Component {
public:
    engine::Ref<LocalizationManager> localizationManager; ///< found by its tag when not set

    /// Answers the clicks of the button on its object.
    void awake() override;
    void OnButtonClick();
};

} // namespace shell
