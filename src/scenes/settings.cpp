#include "scenes/settings.h"

#include "scenes/account_panel.h"
#include "scenes/language_packs.h"
#include "scenes/links_panel.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "platform/store.h"
#include "scenes/notification_panels.h"
#include "shell/btn_switch_lang.h"
#include "shell/close_game.h"
#include "shell/localization_manager.h"
#include "shell/localized_text.h"
#include "shell/volume_value.h"
#include "widgets/kit.h"

#include <array>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
namespace ui = engine::ui;

constexpr float sheetWidth = 1000;
constexpr float sheetHeight = 940;
constexpr float labelWidth = 300;
constexpr float rowHeight = 110;

struct Language {
    const char* code; ///< the button's name: the language it picks
    const char* label;
};
constexpr std::array<Language, 2> languages{{{"en_US", "English"}, {"ru_RU", "Русский"}}};

/// Keeps the settings' controls showing what is stored: the volumes and the language in use. The gold
/// language follows the translator, not the press: a language whose texts cannot be read leaves the
/// one before it marked.
class SettingsView : public engine::Component {
public:
    Ref<ui::Slider> music, effects;
    std::vector<widgets::PillButton> languageButtons;
    Ref<shell::LocalizationManager> translator; ///< the one whose changes are followed
    Ref<Object> account;                        ///< the account button, shown once it may open

    void refresh() {
        auto& store = engine::host().store();
        if (auto* s = music.tryGet())
            s->setValueWithoutNotify(store.getFloat("VolumeMusic", VolumeValue::VolumeMusic));
        if (auto* s = effects.tryGet())
            s->setValueWithoutNotify(store.getFloat("VolumeSFX", VolumeValue::VolumeSFX));
        markLanguage(shell::LocalizationManager::StoredLanguage());
        if (auto* a = account.tryGet()) a->setActive(accountOpens());
    }

    void markLanguage(const std::string& code) {
        for (auto& b : languageButtons)
            widgets::setPillLook(b,
                                 b.root->name == code ? widgets::PillLook::Gold : widgets::PillLook::Paper);
    }

    void onEnable() override {
        follow();
        refresh();
    }

private:
    void follow() {
        if (translator) return;
        auto* holder = engine::world().findWithTag(shell::LocalizationManager::Tag);
        auto* manager = holder ? holder->find<shell::LocalizationManager>() : nullptr;
        if (!manager) return;
        translator = manager;
        manager->OnLanguageChanged.add(
            *this, [this] { markLanguage(shell::LocalizationManager::StoredLanguage()); });
    }
};

Object& row(Object& content, const char* name, int index, const char* key) {
    const auto& t = widgets::theme();
    auto& r = content.addChild(name);
    widgets::place(r, {0.5f, 1}, {0, -index * (rowHeight + t.gap)}, {sheetWidth - 2 * t.padding, rowHeight});
    auto& label = widgets::addLabel(r, "Label", "", t.heading);
    label.style.align = engine::text::HAlign::Left;
    widgets::place(label.object(), {0, 0.5f}, {0, 0}, {labelWidth, rowHeight});
    widgets::fitWithin(label);
    label.object().add<shell::LocalizedText>(key);
    return r;
}

} // namespace

Settings buildSettings(Object& canvas, Ref<VolumeValue> music, Ref<VolumeValue> effects, Ref<Object> hud,
                       std::function<void()> openAccount) {
    const auto& t = widgets::theme();
    auto window =
        widgets::modal(canvas, {.name = "Settings", .size = {sheetWidth, sheetHeight}, .onClosed = [hud] {
                                    if (auto* h = hud.tryGet()) h->setActive(true);
                                }});
    auto& root = *window.root;
    Ref<Object> self = window.root;
    auto& sheet = window.sheet;
    // The main settings; the language-pack board takes their place on the same sheet.
    auto& main = sheet.root->addChild("Main");
    widgets::stretch(main, 0, 0, 0, 0);
    auto& title = widgets::addLabel(main, "Title", "", t.title);
    widgets::place(title.object(), {0.5f, 1}, {0, -44},
                   {sheetWidth - 2 * (t.minTouch + t.padding), t.title.size * 1.4f});
    widgets::fitWithin(title);
    title.object().add<shell::LocalizedText>("SettingsTitle");

    auto& body = main.addChild("Body");
    widgets::stretch(body, t.padding, t.padding, t.padding, 170);
    auto& view = root.add<SettingsView>();
    const float controlWidth = sheetWidth - 2 * t.padding - labelWidth - t.gap;

    // Volumes: stored at once, heard at the next physics step.
    auto& musicRow = row(body, "Music", 0, "SettingsMusic");
    auto musicSlider = widgets::slider(
        musicRow, {.value = VolumeValue::VolumeMusic, .width = controlWidth, .onChanged = [music](float v) {
                       if (auto* m = music.tryGet()) m->SetVolumeMusic(v);
                   }});
    widgets::place(*musicSlider.root, {1, 0.5f}, {0, 0}, musicSlider.rect->sizeDelta);
    view.music = musicSlider.slider;
    auto& effectsRow = row(body, "Sounds", 1, "SettingsSounds");
    auto effectsSlider = widgets::slider(
        effectsRow, {.value = VolumeValue::VolumeSFX, .width = controlWidth, .onChanged = [effects](float v) {
                         if (auto* e = effects.tryGet()) e->SetVolumeSFX(v);
                     }});
    widgets::place(*effectsSlider.root, {1, 0.5f}, {0, 0}, effectsSlider.rect->sizeDelta);
    view.effects = effectsSlider.slider;

    // Languages: each button is named by the code it picks and labelled in its own language.
    auto& languageRow = row(body, "Language", 2, "Language");
    const float pillWidth = (controlWidth - 2 * t.gap) / 3;
    float x = 0;
    for (const auto& l : languages) {
        auto pill = widgets::pillButton(
            languageRow, {.text = l.label, .look = widgets::PillLook::Paper, .width = pillWidth});
        pill.root->name = l.code;
        pill.root->add<shell::BtnSwitchLang>();
        widgets::place(*pill.root, {1, 0.5f}, {-(controlWidth - pillWidth) + x, 0}, pill.rect->sizeDelta);
        view.languageButtons.push_back(pill);
        x += pillWidth + t.gap;
    }
    buildLanguagePacks(*sheet.root, engine::Ref<Object>(main), languageRow, 0, pillWidth);

    // Reminders: the game's switch, and the time of day while it stands on.
    auto& remindersRow = row(body, "Reminders", 3, "Notification");
    auto reminders = buildReminderControls(remindersRow, controlWidth, root);

    // The supporters and the studio's pages, on a panel of their own that comes back here.
    auto& linksRow = row(body, "Support", 4, "SettingsSupport");
    auto links = buildLinksPanel(canvas, [self] {
        if (auto* o = self.tryGet()) o->setActive(true);
    });
    // Its first text is the longer of its two, so that the label has room for either.
    auto linksPill = widgets::pillButton(linksRow, {.text = "Друзья и наши страницы",
                                                    .look = widgets::PillLook::Paper,
                                                    .icon = "ui/icon_heart",
                                                    .width = controlWidth});
    linksPill.root->name = "Links";
    widgets::place(*linksPill.root, {1, 0.5f}, {0, 0}, linksPill.rect->sizeDelta);
    linksPill.label->object().add<shell::LocalizedText>("SettingsLinks");
    Ref<Object> linksRoot = links.root;
    linksPill.button->onClick.add(*linksPill.button, [self, linksRoot] {
        if (auto* o = self.tryGet()) o->setActive(false);
        if (auto* l = linksRoot.tryGet()) l->setActive(true);
    });

    // Quitting: tagged so that random play leaves it alone.
    // The label is sized for the longer of its two texts, then translated.
    auto quit = widgets::pillButton(
        body,
        {.text = "Выйти из игры", .look = widgets::PillLook::Paper, .icon = "hud/icon_quit", .width = 580});
    quit.root->name = "Quit";
    quit.root->tag = "Quit";
    widgets::place(*quit.root, {0.5f, 0}, {openAccount ? 160.0f : 0.0f, 0}, quit.rect->sizeDelta);
    if (openAccount) {
        auto account =
            widgets::pillButton(body, {.text = "Аккаунт", .look = widgets::PillLook::Gold, .width = 300});
        account.root->name = "Account";
        widgets::place(*account.root, {0.5f, 0}, {160 - 290 - t.gap - 150, 0}, account.rect->sizeDelta);
        account.label->object().add<shell::LocalizedText>("SettingsAccount");
        account.button->onClick.add(*account.button, [self, openAccount] {
            if (auto* o = self.tryGet()) o->setActive(false);
            openAccount();
        });
        view.account = account.root;
    }
    quit.label->object().add<shell::LocalizedText>("SettingsQuit");
    auto& closer = quit.root->add<CloseGame>();
    Ref<CloseGame> closerRef(closer);
    quit.button->onClick.add([closerRef] {
        if (auto* c = closerRef.tryGet()) c->Close();
    });

    root.setActive(false);
    return {root, reminders.toggle};
}

void openSettings(const Settings& s) {
    if (auto* o = s.root.tryGet()) o->setActive(true);
}

} // namespace scenes
