#pragma once
/// AuthManager: ties the saved game to an e-mail and password account, so that it is mirrored to a
/// cloud document and can be restored on another device. It starts the services when it is made,
/// signs in, registers, asks for password-reset mails and signs out from the account panel's buttons,
/// and runs the daily cloud-save check: a due save signs in again, reads the document, and uploads
/// the local state only while this device still owns the document (its id is in "NameDevice").
/// Signing in from the panel does the reverse: the cloud copy replaces the local state, and this
/// device becomes the owner.
///
/// It lives on an object that is never hidden, so that its requests outlive the panel.

#include "account/save_data_to_cloud.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "platform/clock.h"
#include "platform/cloud_documents.h"
#include "platform/sign_in.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Object;
namespace ui {
class Label;
}
} // namespace engine
class TextEnter;
class UIManager;

class AuthManager : public engine::Component {
public:
    engine::Ref<UIManager> uIManager;
    int dependencyStatus = -1;              ///< the services' last dependency answer; 0: available
    std::unique_ptr<platform::SignIn> auth; ///< null until the services are started
    std::unique_ptr<platform::CloudDocuments> cloudDatabase; ///< null until the services are started
    std::optional<platform::Account> User;

    engine::Ref<TextEnter> emailLoginField, passwordLoginField;
    engine::Ref<engine::ui::Label> warningLoginText, confirmLoginText;
    engine::Ref<TextEnter> usernameRegisterField, emailRegisterField, passwordRegisterField,
        passwordRegisterVerifyField;
    engine::Ref<engine::ui::Label> warningRegisterText;
    engine::Ref<TextEnter> ResetPasswordEmail;
    std::string textTime1, textTime2; ///< before the countdown's days and its clock part
    platform::Ticks timeSpan = 0;     ///< until the next due save
    engine::Ref<engine::ui::Label> timer, email;
    engine::Ref<engine::Object> forgot; ///< the notice that a reset mail is on its way

    inline static bool setInfo = false; ///< the mirror switch: converting a document writes the store
    std::optional<nlohmann::json> snap; ///< the last document read
    SaveDataToCloud saveData;           ///< the last record converted from it

    /// Starts the services (connectivity test, then the daily check).
    void awake() override;

    // The panel's buttons
    void LoginButton();
    void RegisterButton();
    void ForgetPass();
    /// Asks for a password-reset mail to `mail` and shows the notice at once.
    void ForgetPassword(const std::string& mail);
    void SignOutButton();
    void LoginOpen();
    void ClearLoginFeilds(); ///< "Feilds": fields
    void ClearRegisterFeilds();
    void AutoLogin();

    // The daily check
    void StartChecking();
    void Check();
    static std::string Set0(std::int64_t value);
    void RegularSave();
    void SaveDataButton();
    void NewSaveDataButton();

    /// Sets the signed-in account's display name and waits for the service; "_username" stays.
    engine::Routine UpdateUsernameAuth(std::string username);

    // The cloud-save choice's buttons; each records that the player has answered it.
    /// Keeps this device's state: the next save is due in a day, and the choice hides.
    void SetReg();
    /// Only records the answer.
    void SetOldInfo();
    /// Takes the cloud copy read last over the local state; this device keeps its own id.
    void SetNewInfo();

    // The texts shown for a refused request, by the service's error code
    static const char* loginWarning(int code);
    static const char* registerWarning(int code);

private:
    engine::Routine CheckInternetAndInitialize();
    /// The connectivity test: a HEAD request to the services' ping page, 5 seconds at most; `connected`
    /// holds whether it answered with success.
    engine::Routine CheckInternetConnection(std::string url, bool& connected);
    /// Starts the services once the connection is there: the clients, then the daily check.
    void InitializeCloudKavo();
    /// The services' dependency check; on a desktop nothing needs repairing, so an answer of
    /// available obtains the clients.
    void askDependencies();
    void InitializeCloud();

    engine::Routine Login();
    engine::Routine LoginFromButton(std::string mail, std::string password);
    engine::Routine LoginFromRegistration(std::string mail, std::string password);
    /// What each sign-in goes on with once it succeeded.
    enum class After { ownershipCheck, restore, firstUpload };
    /// The steps every sign-in shares: wait for `call`; refused, the warning; signed in, the account,
    /// the keys (when `mail` is given), the greeting, and 0.01 s later cleared fields and `after`.
    engine::Routine SignInSteps(platform::AuthTask call, std::string mail, After after);
    engine::Routine Register(std::string mail, std::string password, std::string username);
    engine::Routine LoadData();
    engine::Routine LoadDataFromButton();
    engine::Routine Upload(bool afterRestore);

    std::string text(const engine::Ref<TextEnter>& field) const;
};
