/*
 * Switches the account panel's screens by turning their objects on and off, and fills the
 * signed-in labels from the store. onEnable() picks the opening screen by the stored e-mail. The
 * `On...` methods go through only(), which covers five screens; the `...Screen` methods go through
 * ClearScreen(), which hides just `loginUI` and `registerUI`.
 */
#include "account/ui_manager.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/pool_object.h"

namespace {

const platform::Log uiLog{"UIManager"};

// When tryGet() gives null the call does nothing, so a screen left unassigned is skipped.
void show(engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

std::string storedText(const char* key) { return engine::host().store().getString(key); }

} // namespace

void UIManager::setLine(engine::Ref<engine::ui::Label> label, const std::string& key,
                        const std::string& tail) {
    auto* l = label.tryGet();
    if (!l) return;
    if (key.empty()) {
        l->text = tail;
        return;
    }
    // Starting from the key keeps the line usable when the lookup throws: "NameSave" with the tail
    // ": Ann" then reads "NameSave: Ann".
    std::string text = key;
    try {
        text = PoolObject::localizedText.Text(key, *l);
    } catch (const std::exception&) {
        // An untranslated line still says what it is.
    }
    l->text = text + tail;
}

void UIManager::awake() {
    // The first instance wins; a second one destroys itself and leaves `instance` as it was.
    if (instance && instance.get() != this) {
        uiLog.info("Instance already exists, destroying object!");
        destroy();
        return;
    }
    instance = this;
}

void UIManager::onEnable() {
    std::string email = storedText("_email");
    if (email.empty()) {
        uiLog.info("not signed in");
        show(first, true);
        for (auto* o : {&loginUI, &registration, &fargotpassword, &signIn}) show(*o, false);
    } else {
        uiLog.info("signed in as {}", email);
        // Used instead of OnLoggined() because it also refreshes the name and e-mail labels.
        LoginScreen();
        for (auto* o : {&first, &registration, &fargotpassword, &signIn}) show(*o, false);
    }
}

void UIManager::only(engine::Ref<engine::Object>& shown) {
    // Screens are compared by address, so `shown` is not switched off on the way. A copy of the
    // reference would go off and on again.
    for (auto* o : {&first, &registration, &fargotpassword, &signIn, &loginUI})
        if (o != &shown) show(*o, false);
    show(shown, true);
}

void UIManager::OnFirst() {
    only(first);
    uiLog.debug("first");
}
void UIManager::OnRegistration() { only(registration); }
void UIManager::OnSinIn() { only(signIn); }
void UIManager::OnFargotPassword() { only(fargotpassword); }
void UIManager::OnLoggined() { only(loginUI); }

void UIManager::ClearScreen() {
    show(loginUI, false);
    show(registerUI, false);
}

void UIManager::LoginScreen() {
    ClearScreen();
    show(loginUI, true);
    setLine(nameUser, "NameSave", ": " + storedText("_username"));
    setLine(emailUser, "EmailSave", ": " + storedText("_email"));
}

void UIManager::RegisterScreen() {
    ClearScreen();
    show(registerUI, true);
}

void UIManager::UserDataScreen() {
    ClearScreen();
    show(userDataUI, true);
}

void UIManager::ScoreboardScreen() {
    ClearScreen();
    show(scoreboardUI, true);
}
