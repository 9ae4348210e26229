#pragma once
/// GameCenterManager: signs the local player in to the platform's game service and opens its
/// achievements screen, from buttons only. The game reports no progress or score there.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine::ui {
class Label;
}

class GameCenterManager : public engine::Component {
public:
    void SignIn();
    /// Asks only when the player is not signed in already.
    void AuthenticateGameCenter();
    void AuthenticateAndroidGameService();
    void AuthenticateUser() {}
    void ShowUi();
    static void UnlockAchievement(const std::string&, double) {}
    static void ReportScore(long, const std::string&) {}
};

/// ButtonOutSaveGame: shows the cloud-save button each time it is enabled.
class ButtonOutSaveGame : public engine::Component {
public:
    engine::Ref<engine::Object> obj; ///< the cloud-save button
    void onEnable() override;
};

/// CloudSaveManager: holds the account forms' eight texts in one place. Nothing reads or writes them
/// through it; the forms work through AuthManager.
class CloudSaveManager : public engine::Component {
public:
    engine::Ref<engine::ui::Label> emailLogin, passwordLogin, warningLogin, confirmLogin;
    engine::Ref<engine::ui::Label> emailRegister, passwordRegister, warningRegister, confirmRegister;
};
