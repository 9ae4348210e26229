/*
 * Runs the account work as coroutines that start a request, wait until it is done and then go on
 * with its result. Three ways of signing in meet in SignInSteps, which hands over to LoadData,
 * LoadDataFromButton or SaveDataButton, and these lead on to Upload. A finished Upload moves the
 * due time a day on and restarts Check, whose RegularSave signs in again when that time has
 * passed. The store keys "_email", "NeedToBeSaved" and "CloudSaveInterval" carry the state from
 * one step to the next, and setInfo has to be set before a document is converted.
 */
#include "account/auth_manager.h"

#include "account/registration_upgrade.h"
#include "account/ui_manager.h"
#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/service_address.h"
#include "platform/store.h"
#include "shell/text_enter.h"

#include <charconv>

namespace {

const platform::Log authLog{"AuthManager"};

platform::Store& store() { return engine::host().store(); }
// Local time, not UTC: the due times in "CloudSaveInterval" are written and compared with this
// same clock, so a change here must reach both sides.
platform::Ticks now() { return platform::clock().nowLocal(); }

// Callers pass null when a label has nothing more to say; it goes on as an empty string, so
// setLine gets no null pointer.
void say(engine::Ref<engine::ui::Label> label, const char* key) { UIManager::setLine(label, key ? key : ""); }

// Shared by sign-in, account creation and the display name, so the words alone don't tell which
// step was refused; the code does the narrowing.
void warnFailure(const platform::AuthCall& call) {
    authLog.warn("Failed to register task with {} ({})", call.message, call.code);
}

} // namespace

// Warnings -----------------------------------------------------------------------------------------

const char* AuthManager::loginWarning(int code) {
    // Returns the key of a text, not the text itself. A code without a case of its own gets the
    // general login warning, so the result is never null.
    switch (static_cast<platform::SignInCode>(code)) {
    case platform::SignIn::invalidEmail:
        return "AccountInvalidEmail";
    case platform::SignIn::wrongPassword:
        return "AccountWrongPassword";
    case platform::SignIn::userNotFound:
        return "AccountNotFound";
    case platform::SignIn::missingEmail:
        return "AccountMissingEmail";
    case platform::SignIn::missingPassword:
        return "AccountMissingPassword";
    default:
        return "AccountLoginFailed";
    }
}

const char* AuthManager::registerWarning(int code) {
    switch (static_cast<platform::SignInCode>(code)) {
    case platform::SignIn::emailInUse:
        return "AccountEmailInUse";
    case platform::SignIn::weakPassword:
        return "AccountWeakPassword";
    case platform::SignIn::missingEmail:
        return "AccountMissingEmail";
    case platform::SignIn::missingPassword:
        return "AccountMissingPassword";
    default:
        return "AccountRegisterFailed";
    }
}

// Starting the services ----------------------------------------------------------------------------

void AuthManager::awake() { run(CheckInternetAndInitialize()); }

// Ends early, leaving both clients null and Check not running, when no address is configured or
// the ping fails. The operations below therefore test the clients before they use them.
engine::Routine AuthManager::CheckInternetAndInitialize() {
    std::string url = platform::serviceUrl("/ping");
    if (url.empty()) {
        // No service is configured: the game plays offline, as it is meant to.
        authLog.info("offline: the account services are not started");
        co_return;
    }
    bool connected = false;
    // The ping writes its answer into this coroutine's local variable; that is sound because this
    // routine stays suspended, with the variable alive, until the ping has ended.
    co_await CheckInternetConnection(url, connected);
    if (!connected) {
        authLog.error("no internet connection: the account services are not started");
        co_return;
    }
    InitializeCloudKavo();
}

engine::Routine AuthManager::CheckInternetConnection(std::string url, bool& connected) {
    platform::RequestOptions options;
    options.timeoutSeconds = 5;
    auto ping = engine::host().http().head(url, options);
    co_await ping;
    connected = ping->ok();
}

void AuthManager::InitializeCloudKavo() {
    authLog.info("the account services are initialised");
    askDependencies();
    StartChecking();
}

// Also called by LoginButton and by each due save, so the clients get created there when awake
// stopped before it came to them.
void AuthManager::askDependencies() {
    dependencyStatus = 0;
    InitializeCloud();
}

void AuthManager::InitializeCloud() {
    // Keeps the existing clients on repeated calls: replacing them would destroy the sign-in
    // object that a request or a token may still depend on.
    if (auth) return;
    authLog.debug("taking the sign-in service and the document database");
    auth = std::make_unique<platform::SignIn>(engine::host().http());
    cloudDatabase = std::make_unique<platform::CloudDocuments>(engine::host().http());
}

// A field that is gone reads as empty text, the same as one left blank.
std::string AuthManager::text(const engine::Ref<TextEnter>& field) const {
    auto* f = field.tryGet();
    return f ? f->GetText() : std::string{};
}

// Buttons ------------------------------------------------------------------------------------------

void AuthManager::LoginButton() {
    // Stops the daily check so that a due save doesn't start a second sign-in beside this one; the
    // Upload that follows a successful restore starts it again.
    cancelInvoke(&AuthManager::Check);
    askDependencies();
    run(LoginFromButton(text(emailLoginField), text(passwordLoginField)));
}

void AuthManager::RegisterButton() {
    run(Register(text(emailRegisterField), text(passwordRegisterField), text(usernameRegisterField)));
}

void AuthManager::ForgetPass() {
    std::string mail = text(ResetPasswordEmail);
    if (!mail.empty()) ForgetPassword(mail);
}

void AuthManager::ForgetPassword(const std::string& mail) {
    authLog.info("CheckYourEMail");
    // The notice appears before the request is answered, then is hidden again if there is no
    // client or the service refuses.
    if (auto* f = forgot.tryGet()) f->setActive(true);
    if (!auth) {
        if (auto* f = forgot.tryGet()) f->setActive(false);
        return;
    }
    auto call = auth->sendPasswordReset(mail);
    // The callback holds its own reference to the notice instead of this component, and looks the
    // object up again when the answer comes, as it may be gone by then.
    engine::Ref<engine::Object> notice = forgot;
    call->whenDone([notice](platform::AuthCall& c) {
        // The notice says a mail is on its way: it stays only when that is so.
        if (auto* f = notice.tryGet()) f->setActive(c.ok);
    });
}

void AuthManager::SignOutButton() {
    // Emptying this key is what stops the automatic saves: RegularSave returns at once without it,
    // and LoginOpen shows the first screen instead of the account.
    store().setString("_email", "");
    if (auth) auth->signOut();
    auto* panel = uIManager.tryGet();
    if (panel) panel->LoginScreen();
    ClearRegisterFeilds();
    ClearLoginFeilds();
    if (panel) {
        panel->OnFirst();
        panel->object().setActive(false);
    }
}

void AuthManager::LoginOpen() {
    auto* panel = uIManager.tryGet();
    if (!panel) return;
    std::string stored = store().getString("_email");
    if (stored.empty()) {
        panel->OnFirst();
        return;
    }
    UIManager::setLine(email, "", stored);
    panel->OnLoggined();
}

void AuthManager::ClearLoginFeilds() {
    for (auto* f : {&emailLoginField, &passwordLoginField})
        if (auto* t = f->tryGet()) t->SetText("");
}

void AuthManager::ClearRegisterFeilds() {
    for (auto* f :
         {&usernameRegisterField, &emailRegisterField, &passwordRegisterField, &passwordRegisterVerifyField})
        if (auto* t = f->tryGet()) t->SetText("");
}

void AuthManager::AutoLogin() {
    authLog.info("AutoLogin");
    run(Login());
}

// Signing in ---------------------------------------------------------------------------------------

engine::Routine AuthManager::Login() {
    // No mail is passed, so SignInSteps leaves the three account keys as they are; the resumed
    // session belongs to the account already stored.
    return SignInSteps(auth ? auth->resume() : nullptr, {}, After::ownershipCheck);
}

// Not a coroutine itself: the request starts during this call, and the returned routine only waits
// for it. The local password is cleared once the request has been made, so it doesn't travel into
// the waiting routine.
engine::Routine AuthManager::LoginFromButton(std::string mail, std::string password) {
    auto call = auth ? auth->signIn(mail, password) : nullptr;
    password.clear();
    return SignInSteps(std::move(call), std::move(mail), After::restore);
}

engine::Routine AuthManager::LoginFromRegistration(std::string mail, std::string password) {
    auto call = auth ? auth->signIn(mail, password) : nullptr;
    password.clear();
    return SignInSteps(std::move(call), std::move(mail), After::firstUpload);
}

// A null call means there was no client; it skips the wait and takes the same way out as a
// refusal, with code 0 for the warning.
engine::Routine AuthManager::SignInSteps(platform::AuthTask call, std::string mail, After after) {
    if (call) {
        auto finished = [&call] { return call->done; };
        co_await engine::until(finished);
    }
    if (!call || !call->ok) {
        if (call) warnFailure(*call);
        say(warningLoginText, loginWarning(call ? call->code : 0));
        co_return;
    }
    User = call->account;
    authLog.info("User signed in successfully: {} ({})", User->displayName, User->email);
    // The keys are written before the panel is told, since the first-upload lines further down
    // read them back from the store.
    if (!mail.empty()) {
        store().setString("_email", mail);
        store().setString("_username", User->displayName);
        store().setString("_userID", User->userId);
    }
    auto* panel = uIManager.tryGet();
    if (panel) panel->OnLoggined();
    if (panel && after == After::firstUpload) {
        UIManager::setLine(panel->nameUser, "NameSave", " " + store().getString("_username"));
        UIManager::setLine(panel->emailUser, "EmailSave", " " + store().getString("_email"));
    }
    say(warningLoginText, nullptr);
    say(confirmLoginText, "AccountLoggedIn");
    co_await engine::seconds(0.01f);
    say(confirmLoginText, nullptr);
    ClearLoginFeilds();
    ClearRegisterFeilds();
    // Each continuation is started as a routine of its own, so this one ends without waiting for
    // the read or the upload.
    switch (after) {
    case After::ownershipCheck:
        run(LoadData());
        break;
    case After::restore:
        run(LoadDataFromButton());
        break;
    case After::firstUpload:
        SaveDataButton();
        break;
    }
}

engine::Routine AuthManager::Register(std::string mail, std::string password, std::string username) {
    if (username.empty()) {
        say(warningRegisterText, "AccountMissingUsername");
        co_return;
    }
    // The second password is read from its field here, while the first came as an argument when
    // the button was pressed.
    if (password != text(passwordRegisterVerifyField)) {
        say(warningRegisterText, "AccountPasswordMismatch");
        co_return;
    }
    // The web service learns of the account only once the form itself is sound.
    if (RegistrationUpgrade::current) RegistrationUpgrade::current->UpgradeToFullRegistration(mail, password);

    auto call = auth ? auth->createAccount(mail, password) : nullptr;
    if (call) {
        auto finished = [&call] { return call->done; };
        co_await engine::until(finished);
    }
    if (!call || !call->ok) {
        if (call) warnFailure(*call);
        say(warningRegisterText, registerWarning(call ? call->code : 0));
        co_return;
    }
    User = call->account;
    // The client needs no test here: a successful call can only have come from it.
    auto profile = auth->setDisplayName(username);
    auto named = [&profile] { return profile->done; };
    co_await engine::until(named);
    if (!profile->ok) {
        warnFailure(*profile);
        say(warningRegisterText, "AccountUsernameSetFailed");
        co_return;
    }
    store().setString("_email", mail);
    store().setString("_username", username);
    store().setString("_userID", call->account.userId);
    // The arguments are copied into the new sign-in before the local password is cleared, so these
    // two lines must keep their order. That sign-in then uploads this device's state as the first
    // copy.
    run(LoginFromRegistration(mail, password));
    password.clear();
    if (auto* panel = UIManager::instance.tryGet()) panel->LoginScreen();
    say(warningRegisterText, nullptr);
    ClearRegisterFeilds();
    ClearLoginFeilds();
}

engine::Routine AuthManager::UpdateUsernameAuth(std::string username) {
    if (!auth || !User) co_return;
    auto profile = auth->setDisplayName(username);
    auto named = [&profile] { return profile->done; };
    co_await engine::until(named);
    if (!profile->ok) warnFailure(*profile);
}

// The cloud-save choice -----------------------------------------------------------------------------

void AuthManager::SetReg() {
    store().setInt("InfoCloudSaveWasSetted", 1);
    store().setString("CloudSaveInterval", std::to_string(now() + platform::ticks::perDay));
    if (auto* panel = UIManager::instance.tryGet())
        if (auto* choice = panel->checkStatus.tryGet()) choice->setActive(false);
}

void AuthManager::SetOldInfo() { store().setInt("InfoCloudSaveWasSetted", 1); }

void AuthManager::SetNewInfo() {
    store().setInt("InfoCloudSaveWasSetted", 1);
    if (!snap) return;
    // The copy carries the id of the device that wrote it; two devices with one id could never
    // tell which of them owns the copy, so this one keeps its own, as the restore at sign-in does.
    std::string here = store().getString("ID_Device");
    // Must come before the conversion, which writes the store only while this switch is on. The
    // conversion also replaces "ID_Device", hence the saved id is put back after it.
    setInfo = true;
    saveData = SaveDataToCloud::FromDocument(*snap);
    store().setString("ID_Device", here);
}

// The daily check ----------------------------------------------------------------------------------

void AuthManager::StartChecking() {
    textTime1.clear();
    textTime2.clear();
    // Doesn't cancel a check that is already running; Upload does so first, as otherwise two would
    // run side by side.
    invokeRepeating(&AuthManager::Check, 0.01f, 1);
}

// Pads to two digits: 7 gives "07", 12 gives "12", and 120 stays "120".
std::string AuthManager::Set0(std::int64_t value) {
    return value <= 9 ? "0" + std::to_string(value) : std::to_string(value);
}

namespace {

platform::Ticks nextDueSave() {
    std::string stored = store().getString("CloudSaveInterval", "10000");
    platform::Ticks due = 10000;
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), due);
    // The whole text must be a number. "123abc" parses as 123 but stops early, so it falls back to
    // 10000, as do empty and overflowing texts; a time that far back makes the save due at once.
    if (ec != std::errc() || end != stored.data() + stored.size()) due = 10000;
    return due;
}

} // namespace

void AuthManager::Check() {
    using namespace platform::ticks;
    timeSpan = nextDueSave() - now();
    // Days are not wrapped, the other parts are: 93784 seconds left give 1 day, 2 hours, 3 minutes
    // and 4 seconds, shown as "01 02:03:04" on the second line.
    std::string line = textTime1 + "\n" + Set0(timeSpan / perDay) + textTime2 + " " +
                       Set0(timeSpan / perHour % 24) + ":" + Set0(timeSpan / perMinute % 60) + ":" +
                       Set0(timeSpan / perSecond % 60);
    UIManager::setLine(timer, "", line);
    if (auto* l = timer.tryGet()) l->object().setActive(true);
    RegularSave();
}

void AuthManager::RegularSave() {
    if (store().getString("_email").empty()) return;
    if (!(now() > nextDueSave() || store().getInt("NeedToBeSaved") == 1)) return;
    // Raised before the sign-in, so that a failed attempt is repeated by the next check even
    // though the due time moves a day on below.
    store().setInt("NeedToBeSaved", 1);
    askDependencies();
    AutoLogin();
    store().setString("CloudSaveInterval", std::to_string(now() + platform::ticks::perDay));
}

engine::Routine AuthManager::LoadData() {
    if (!User || !cloudDatabase) co_return;
    auto read = cloudDatabase->read(User->userId, auth->token());
    auto finished = [&read] { return read->done(); };
    co_await engine::until(finished);
    using Outcome = platform::DocumentCall::Outcome;
    if (read->outcome == Outcome::failed) co_return; // still pending: tried again next second
    if (read->outcome == Outcome::found) {
        snap = read->document;
        // Off, so the conversion only fills saveData for the comparison; the local state must
        // survive until ownership is settled.
        setInfo = false;
        authLog.info("StartConvert");
        saveData = SaveDataToCloud::FromDocument(*snap);
        authLog.info("coins in the cloud: {}, here: {}", saveData.money, store().getInt("Money"));
        std::string here = store().getString("ID_Device");
        // A copy without a device id counts as another device's. If A wrote the copy and B
        // restored it since, the copy names B, and A signs out here instead of overwriting it.
        if (!saveData.iddevice || *saveData.iddevice != here) {
            authLog.info("ID_Device: {}", here);
            authLog.info("data.iddevice: {}", saveData.iddevice.value_or(""));
            cancelInvoke(&AuthManager::Check);
            SignOutButton();
            co_return;
        }
    }
    // Owned by this device, or no copy yet: this device's state goes up.
    store().setInt("NeedToBeSaved", 0);
    setInfo = true;
    SaveDataButton();
}

engine::Routine AuthManager::LoadDataFromButton() {
    if (!User || !cloudDatabase) co_return;
    auto read = cloudDatabase->read(User->userId, auth->token());
    auto finished = [&read] { return read->done(); };
    co_await engine::until(finished);
    using Outcome = platform::DocumentCall::Outcome;
    if (read->outcome == Outcome::failed) co_return;
    if (read->outcome == Outcome::absent) {
        // A new account's first copy is this device's state.
        SaveDataButton();
        co_return;
    }
    snap = read->document;
    authLog.info("StartConvert");
    // Kept aside because the conversion overwrites it. Putting it back before the upload makes the
    // new copy name this device as its owner.
    std::string here = store().getString("ID_Device");
    setInfo = true;
    saveData = SaveDataToCloud::FromDocument(*snap);
    store().setString("ID_Device", here);
    NewSaveDataButton();
}

void AuthManager::SaveDataButton() { run(Upload(false)); }

void AuthManager::NewSaveDataButton() { run(Upload(true)); }

engine::Routine AuthManager::Upload(bool afterRestore) {
    if (!User || !cloudDatabase) co_return;
    // The document is built from the store at this moment, so changes made while the write is
    // under way wait for a later save.
    auto write = cloudDatabase->write(User->userId, auth->token(), SaveDataToCloud::Document());
    auto finished = [&write] { return write->done(); };
    co_await engine::until(finished);
    if (write->outcome != platform::DocumentCall::Outcome::written) {
        if (afterRestore)
            authLog.warn("Произошла ошибка при загрузке документа: {}", write->message);
        else
            authLog.warn("the cloud copy was not written: {}", write->message);
        co_return;
    }
    authLog.info("Документ успешно загружен.");
    store().setString("CloudSaveInterval", std::to_string(now() + platform::ticks::perDay));
    store().setInt("NeedToBeSaved", 0);
    // Cancelled first so that exactly one check repeats, whether or not the sign-in had stopped
    // it.
    cancelInvoke(&AuthManager::Check);
    StartChecking();
}
