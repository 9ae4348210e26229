#pragma once
/// UIManager: the account panel's screen switcher. Exactly one of the first screen, registration,
/// forgotten password, sign-in and the logged-in screen shows after any switch; which one the panel
/// opens on depends only on whether an account is signed in on this device ("_email").

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
namespace ui {
class Label;
}
} // namespace engine

class UIManager : public engine::Component {
public:
    inline static engine::Ref<UIManager> instance;

    engine::Ref<engine::Object> first, registration, fargotpassword, signIn, loginUI; ///< "fargot": forgot
    engine::Ref<engine::Object> registerUI, userDataUI, scoreboardUI;
    engine::Ref<engine::Object> checkStatus; ///< the cloud-save choice, hidden once answered
    engine::Ref<engine::ui::Label> nameUser, emailUser;

    void awake() override;
    /// Opens on the screen that the stored sign-in asks for.
    void onEnable() override;

    // Screens
    void OnFirst();
    void OnRegistration();
    void OnSinIn(); ///< "Sin": sign
    void OnFargotPassword();
    void OnLoggined();
    void ClearScreen();
    /// The logged-in screen with its labels "Name: …" and "E-mail: …".
    void LoginScreen();
    void RegisterScreen();
    void UserDataScreen();
    void ScoreboardScreen();

    /// `label` = the translation of `key`, followed by `tail` (the key itself when it has none).
    static void setLine(engine::Ref<engine::ui::Label> label, const std::string& key,
                        const std::string& tail = {});

private:
    void only(engine::Ref<engine::Object>& shown);
};
