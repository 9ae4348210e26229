#pragma once
/// PoliticConfedantional: the age screen's consent to the privacy policy. A tick toggles it, and the
/// button that goes on works only while it is given; a link opens the policy in the browser.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
namespace ui {
class Button;
}
} // namespace engine

class PoliticConfedantional : public engine::Component {
public:
    /// The settings' name of the policy's address: a web address, or a page in the data folder.
    static constexpr const char* policyLink = "privacyPolicy";
    /// How faint the button that goes on is while the consent is not given.
    static constexpr float disabledOpacity = 0.3f;

    bool check = true;                    ///< the consent is given
    engine::Ref<engine::Object> click;    ///< the tick
    engine::Ref<engine::ui::Button> next; ///< the button that goes on

    /// Flips the consent and shows it on the tick and the button.
    void Check();
    /// Opens the privacy policy.
    void Click();

private:
    void show();
};
