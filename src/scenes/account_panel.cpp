/*
 * Builds the account window as one sheet whose body holds four stacked screens, and wires their
 * fields, message lines and pills to an `AuthManager` and a `UIManager`. Taps that change the
 * screen go to the `UIManager`, while taps that sign in, register, reset, save or sign out go to
 * the `AuthManager`, which is handed the fields and message lines it works with. Two small
 * components refresh the signed-in screen each frame, one from the manager's `timeSpan` and one
 * from the stored account names. The tree is built once and hidden, and opening it later just
 * switches its root on.
 */
#include "scenes/account_panel.h"

#include "account/auth_manager.h"
#include "account/game_center_manager.h"
#include "account/ui_manager.h"
#include "engine/app/host.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "platform/store.h"
#include "shell/localized_text.h"
#include "shell/pool_object.h"
#include "shell/text_enter.h"
#include "widgets/kit.h"

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
namespace ui = engine::ui;

constexpr float sheetWidth = 1040;
constexpr float sheetHeight = 900;
constexpr float labelWidth = 330;
constexpr float fieldHeight = 92;

/// A screen of the panel: a column filling the sheet's body.
Object& screen(Object& body, const char* name) {
    // Screens share the same stretched area, so they start inactive and would overlap if two were
    // on at once.
    auto& s = body.addChild(name);
    widgets::stretch(s, 0, 0, 0, 0);
    s.setActive(false);
    return s;
}

// `y` counts down from the parent's top edge. With an empty `key` the label gets no
// `LocalizedText`, which leaves its text to be written by code; a line with a key takes its words
// from the translations.
ui::Label& line(Object& parent, const char* name, const std::string& key, float y, float height,
                const engine::text::Style& style) {
    auto& label = widgets::addLabel(parent, name, "", style);
    widgets::place(label.object(), {0.5f, 1}, {0, -y}, {sheetWidth - 2 * widgets::theme().padding, height});
    widgets::fitWithin(label);
    if (!key.empty()) label.object().add<shell::LocalizedText>(key);
    return label;
}

/// A labelled field on the well, typed with the device keyboard; `secret` masks it.
TextEnter& field(Object& parent, const char* name, const char* key, int index, bool secret) {
    const auto& t = widgets::theme();
    auto& row = parent.addChild(name);
    // Rows are numbered from 0 at the top, one field height and one gap apart, so the message
    // lines below a form work out their place from the same step.
    widgets::place(row, {0.5f, 1}, {0, -index * (fieldHeight + t.gap)},
                   {sheetWidth - 2 * t.padding, fieldHeight});
    auto& caption = widgets::addLabel(row, "Label", "", t.heading);
    caption.style.align = engine::text::HAlign::Left;
    widgets::place(caption.object(), {0, 0.5f}, {0, 0}, {labelWidth, fieldHeight});
    widgets::fitWithin(caption);
    caption.object().add<shell::LocalizedText>(key);

    // The well takes what the caption and one gap leave of the row. Caption at the left edge and
    // well at the right edge therefore never overlap, whatever the theme's padding.
    const float width = sheetWidth - 2 * t.padding - labelWidth - t.gap;
    auto& well = widgets::addImage(row, "Field", "ui/card_well");
    widgets::place(well.object(), {1, 0.5f}, {0, 0}, {width, fieldHeight});
    auto& shown = widgets::addLabel(well.object(), "Text", "", t.body);
    shown.style.align = engine::text::HAlign::Left;
    shown.style.wrap = false;
    widgets::stretch(shown.object(), 28, 0, 28, 0);
    // Three components share the well's object: the field with the text and its limit, the button
    // that receives the press, and the `TextEnter` that is returned, so callers can link fields
    // and hand them to the manager.
    auto& f = well.object().add<ui::TextField>();
    f.textLabel = shown;
    f.password = secret;
    f.characterLimit = 64;
    auto& press = well.object().add<ui::Button>();
    // A scale of 1 keeps the well at its full size while it is pressed.
    press.pressedScale = 1;
    return well.object().add<TextEnter>();
}

widgets::PillButton pill(Object& parent, const char* name, const char* key, widgets::PillLook look,
                         float width, engine::Vec2 anchor, engine::Vec2 offset) {
    // Sized for the longer of its two texts, then translated.
    auto p = widgets::pillButton(parent, {.text = "Зарегистрироваться", .look = look, .width = width});
    p.root->name = name;
    // The size `pillButton` worked out is passed back unchanged, so only the anchor and offset are
    // new here.
    widgets::place(*p.root, anchor, offset, p.rect->sizeDelta);
    p.label->object().add<shell::LocalizedText>(key);
    return p;
}

/// Draws the time to the next cloud save as a clock ("23:59:58", with the days in front when there
/// are any), or a word when the save is due; the countdown's own line is kept, undrawn, beside it.
class NextSaveClock : public engine::Component {
public:
    Ref<AuthManager> manager;
    Ref<ui::Label> shown;
    Ref<Object> caption; ///< "Next cloud save in", hidden while the save is due

    // Runs after the ordinary updates of the frame. If the manager or the label is gone, the clock
    // keeps its last text.
    void lateUpdate() override {
        auto* a = manager.tryGet();
        auto* l = shown.tryGet();
        if (!a || !l) return;
        l->text = nextSaveText(a->timeSpan);
        // The caption is switched only when its state differs from what the time asks for, not on
        // each frame. When `timeSpan` falls to 0 the label shows the word for a due save and the
        // caption goes.
        if (auto* c = caption.tryGet(); c && c->activeSelf() != (a->timeSpan > 0))
            c->setActive(a->timeSpan > 0);
    }
};

/// Keeps the signed-in screen naming the account in use: a sign-in from the button leaves the two
/// lines as they were, so they are written here, as the panel writes them when it opens.
class NamesTheAccount : public engine::Component {
public:
    Ref<UIManager> screens;

    void lateUpdate() override {
        auto* u = screens.tryGet();
        if (!u) return;
        const auto& s = engine::host().store();
        std::string mail = s.getString("_email");
        auto* shown = u->emailUser.tryGet();
        // Nothing is written without a stored address, or when the line already contains it. One
        // write therefore makes this test stop the following frames until another address is
        // stored.
        if (mail.empty() || !shown || shown->text.find(mail) != std::string::npos) return;
        UIManager::setLine(u->nameUser, "NameSave", ": " + s.getString("_username"));
        UIManager::setLine(u->emailUser, "EmailSave", ": " + mail);
    }
};

// The handler is tied to the button itself, not to `p`, so passing a temporary `PillButton`
// straight from `pill` is fine.
template <class F>
void onTap(const widgets::PillButton& p, F action) {
    p.button->onClick.add(*p.button, action);
}

} // namespace

std::string nextSaveText(platform::Ticks span) {
    using namespace platform::ticks;
    // Zero and negative spans both count as due. A span under one second is still positive and
    // gives "00:00:00", not the word.
    if (span <= 0) return PoolObject::localizedText.Text("AccountSaveDue");
    std::int64_t seconds = span / perSecond;
    std::int64_t days = seconds / 86400;
    // Hours wrap at 24 because whole days are worded separately. For 93784 seconds, days is 1 and
    // the clock is "02:03:04".
    std::string clock =
        fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    if (days == 0) return clock;
    // The pattern is a translation known only at run time, hence `fmt::runtime`. Each language's
    // text must be a valid format string for one integer, or formatting throws.
    return fmt::format(fmt::runtime(PoolObject::localizedText.Text("AccountDays")), days) + " " + clock;
}

void saveToCloudNow(AuthManager& manager) {
    // The flag is stored before the call, so `RegularSave` runs with it already set.
    engine::host().store().setInt("NeedToBeSaved", 1);
    manager.RegularSave();
}

bool accountOpens() {
    auto& s = engine::host().store();
    // Both conditions must hold, and `FirstIn` must be exactly 2; any other value keeps the
    // account closed.
    return s.getInt("FirstIn") == 2 && !s.getString("DateTimeTomorow").empty();
}

AccountPanel buildAccountPanel(Object& canvas, Object& services, Ref<Object> hud) {
    const auto& t = widgets::theme();
    auto window =
        widgets::modal(canvas, {.name = "Account", .size = {sheetWidth, sheetHeight}, .onClosed = [hud] {
                                    if (auto* h = hud.tryGet()) h->setActive(true);
                                }});
    auto& root = *window.root;
    auto& sheet = window.sheet;
    auto& title = widgets::addLabel(*sheet.root, "Title", "", t.title);
    // The width leaves a touch target and the padding free at both ends, which keeps the centred
    // title clear of the sheet's top corners.
    widgets::place(title.object(), {0.5f, 1}, {0, -44},
                   {sheetWidth - 2 * (t.minTouch + t.padding), t.title.size * 1.4f});
    widgets::fitWithin(title);
    title.object().add<shell::LocalizedText>("AccountTitle");
    auto& body = sheet.root->addChild("Body");
    // The larger top inset of 150 keeps the screens below the title.
    widgets::stretch(body, t.padding, t.padding, t.padding, 150);

    auto& screens = root.add<UIManager>();
    // The manager sits on `services`, not on the panel, so hiding the panel does not switch it
    // off.
    auto& manager = services.add<AuthManager>();
    manager.uIManager = screens;
    // Tap handlers capture these references and look them up at the tap, so one that fires after
    // its target is destroyed does nothing.
    Ref<AuthManager> am(manager);
    Ref<UIManager> um(screens);
    auto back = [um] {
        if (auto* u = um.tryGet()) u->OnFirst();
    };
    // Two half pills and the gap between them add up to exactly one full width.
    const float half = (sheetWidth - 2 * t.padding - t.gap) / 2;
    const float full = sheetWidth - 2 * t.padding;

    // The first screen: why an account, and the two ways in.
    auto& first = screen(body, "First");
    screens.first = first;
    constexpr float pictureSize = 400;
    auto& picture = widgets::addImage(first, "Picture", "ui/prompt_cloud");
    // Picture and words share the room above the two buttons, centred in it.
    const float aboveButtons = (t.pillHeight + t.gap) / 2;
    widgets::place(picture.object(), {0, 0.5f}, {0, aboveButtons}, {pictureSize, pictureSize});
    auto& why = widgets::addLabel(first, "Why", "", t.heading);
    why.style.align = engine::text::HAlign::Left;
    widgets::place(why.object(), {1, 0.5f}, {0, aboveButtons},
                   {full - pictureSize - t.gap, pictureSize - 40});
    widgets::fitWithin(why);
    why.object().add<shell::LocalizedText>("AccountWhy");
    onTap(pill(first, "SignIn", "AccountSignIn", widgets::PillLook::Gold, half, {0, 0}, {0, 0}), [um] {
        if (auto* u = um.tryGet()) u->OnSinIn();
    });
    onTap(pill(first, "Register", "AccountRegister", widgets::PillLook::Paper, half, {1, 0}, {0, 0}), [um] {
        if (auto* u = um.tryGet()) u->OnRegistration();
    });

    // Signing in.
    auto& signIn = screen(body, "SignIn");
    screens.signIn = signIn;
    auto& loginEmail = field(signIn, "Email", "AccountEmail", 0, false);
    auto& loginPassword = field(signIn, "Password", "AccountPassword", 1, true);
    // `next` forms a ring, so the password leads back to the address.
    loginEmail.next = loginPassword;
    loginPassword.next = loginEmail;
    manager.emailLoginField = loginEmail;
    manager.passwordLoginField = loginPassword;
    // The warning starts 10 below the second row's step and is 60 high, so the confirmation begins
    // at 70, right where it ends.
    manager.warningLoginText = line(signIn, "Warning", "", 2 * (fieldHeight + t.gap) + 10, 60, t.body);
    manager.confirmLoginText = line(signIn, "Confirm", "", 2 * (fieldHeight + t.gap) + 70, 50, t.caption);
    // Raised by a touch height and a gap to leave the bottom edge to the two half pills.
    onTap(pill(signIn, "Login", "AccountSignIn", widgets::PillLook::Gold, full, {0.5f, 0},
               {0, t.minTouch + t.gap}),
          [am] {
              if (auto* a = am.tryGet()) a->LoginButton();
          });
    onTap(pill(signIn, "Forgot", "AccountForgot", widgets::PillLook::Paper, half, {0, 0}, {0, 0}), [um] {
        if (auto* u = um.tryGet()) u->OnFargotPassword();
    });
    onTap(pill(signIn, "Back", "AccountBack", widgets::PillLook::Paper, half, {1, 0}, {0, 0}), back);

    // Registering.
    auto& registration = screen(body, "Registration");
    screens.registration = registration;
    auto& user = field(registration, "Username", "AccountName", 0, false);
    auto& regEmail = field(registration, "Email", "AccountEmail", 1, false);
    auto& regPassword = field(registration, "Password", "AccountPassword", 2, true);
    auto& regVerify = field(registration, "Verify", "AccountPasswordAgain", 3, true);
    user.next = regEmail;
    regEmail.next = regPassword;
    regPassword.next = regVerify;
    regVerify.next = user;
    manager.usernameRegisterField = user;
    manager.emailRegisterField = regEmail;
    manager.passwordRegisterField = regPassword;
    manager.passwordRegisterVerifyField = regVerify;
    manager.warningRegisterText =
        line(registration, "Warning", "", 4 * (fieldHeight + t.gap) + 4, 56, t.body);
    onTap(pill(registration, "Create", "AccountCreate", widgets::PillLook::Gold, half, {0, 0}, {0, 0}), [am] {
        if (auto* a = am.tryGet()) a->RegisterButton();
    });
    onTap(pill(registration, "Back", "AccountBack", widgets::PillLook::Paper, half, {1, 0}, {0, 0}), back);

    // A forgotten password.
    auto& forgot = screen(body, "ForgotPassword");
    screens.fargotpassword = forgot;
    line(forgot, "Hint", "AccountForgotHint", 0, 130, t.body);
    manager.ResetPasswordEmail = field(forgot, "Email", "AccountEmail", 0, false);
    // The hint fills the top 130, so the row moves down 150 and spans 150 to 242, above the notice
    // at 300. The lookup depends on the name given to `field` just before; rename both together.
    forgot.findPath("Email")->localPosition.y -= 150;
    auto& notice = line(forgot, "Notice", "AccountResetSent", 300, 110, t.body);
    notice.object().setActive(false);
    manager.forgot = notice.object();
    onTap(pill(forgot, "Send", "AccountSend", widgets::PillLook::Gold, half, {0, 0}, {0, 0}), [am] {
        if (auto* a = am.tryGet()) a->ForgetPass();
    });
    onTap(pill(forgot, "Back", "AccountBack", widgets::PillLook::Paper, half, {1, 0}, {0, 0}), back);

    // Signed in: who, and when the next cloud save comes.
    auto& logged = screen(body, "LoggedIn");
    screens.loginUI = logged;
    // Name and address get no text key, since `NamesTheAccount` and the `UIManager` write them.
    // The lines run from 10 to 80 and from 90 to 160.
    screens.nameUser = line(logged, "Name", "", 10, 70, t.heading);
    screens.emailUser = line(logged, "Email", "", 90, 70, t.heading);
    logged.add<NamesTheAccount>().screens = um;
    manager.email = line(logged, "Address", "", 170, 1, t.caption);
    // The countdown shows once the daily check runs (never while offline).
    auto& countdown = line(logged, "Timer", "", 230, 140, t.title);
    // Clearing the colour hides just this label's own text. Deactivating the object instead would
    // also hide the clock and caption, which are its children.
    countdown.color.a = 0;
    auto& clock = widgets::addLabel(countdown.object(), "Clock", "", t.title);
    widgets::stretch(clock.object(), 0, 0, 0, 0);
    widgets::fitWithin(clock);
    auto& ticking = countdown.object().add<NextSaveClock>();
    ticking.manager = am;
    ticking.shown = clock;
    auto& caption = widgets::addLabel(countdown.object(), "NextSave", "", t.body);
    widgets::place(caption.object(), {0.5f, 1}, {0, 10}, {sheetWidth - 2 * t.padding, 60});
    widgets::fitWithin(caption);
    caption.object().add<shell::LocalizedText>("AccountNextSave");
    ticking.caption = caption.object();
    countdown.object().setActive(false);
    manager.timer = countdown;
    auto save = pill(logged, "Save", "AccountSaveNow", widgets::PillLook::Gold, half, {0, 0}, {0, 0});
    onTap(save, [am] {
        if (auto* a = am.tryGet()) saveToCloudNow(*a);
    });
    logged.add<ButtonOutSaveGame>().obj = save.root;
    onTap(pill(logged, "SignOut", "AccountSignOut", widgets::PillLook::Paper, half, {1, 0}, {0, 0}),
          [am, hud] {
              // Signing out brings the HUD back here too, without waiting for the window's
              // `onClosed`.
              if (auto* a = am.tryGet()) a->SignOutButton();
              if (auto* h = hud.tryGet()) h->setActive(true);
          });

    root.setActive(false);
    return {root};
}

// Does nothing if the panel has been destroyed. It does not consult `accountOpens`, so a caller
// that needs that condition tests it first.
void openAccountPanel(const AccountPanel& panel) {
    if (auto* o = panel.root.tryGet()) o->setActive(true);
}

} // namespace scenes
