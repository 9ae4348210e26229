#include "scenes/language_packs.h"

#include "engine/ui/button.h"
#include "platform/remote_config.h"
#include "shell/btn_switch_lang.h"
#include "shell/lang_button_controller.h"
#include "shell/load_localization.h"
#include "shell/localized_text.h"
#include "shell/save_localization.h"
#include "widgets/kit.h"

#include <array>
#include <vector>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;

/// The languages a pack may come for; each shows on the board only while its pack is offered or
/// installed.
constexpr std::array<const char*, 11> packLanguages{"be_BY", "pl_PL", "nl_NL", "sv_SE", "hu_HU", "tr_TR",
                                                    "vi_VN", "el_GR", "th_TH", "ar_SA", "hi_IN"};

/// Keeps the board's buttons to the packs on offer, labelled with their languages' own names, and
/// returns the sheet to the main settings whenever the settings close.
class PackBoard : public engine::Component {
public:
    std::vector<widgets::PillButton> buttons;
    Ref<Object> main, langBoard, langUp, dashboard, buttonExite, none;

    /// Shows the board in place of the main settings.
    void open() {
        refresh();
        setActive(main, false);
        setActive(dashboard, false);
        setActive(langUp, true);
        setActive(langBoard, true);
        setActive(buttonExite, true);
    }
    /// Back to the main settings.
    void close() {
        for (auto* o : {&langBoard, &langUp, &dashboard, &buttonExite}) setActive(*o, false);
        setActive(main, true);
    }
    void onDisable() override { close(); }

private:
    static void setActive(const Ref<Object>& o, bool on) {
        if (auto* p = o.tryGet()) p->setActive(on);
    }

    void refresh() {
        auto& config = platform::remoteConfig();
        const auto& t = widgets::theme();
        int shown = 0;
        for (auto& b : buttons) {
            const std::string& code = b.root->name;
            const bool offered = shell::LoadLocalization::offeredVersion(code) > 0 ||
                                 shell::LoadLocalization::installedVersion(code) > 0;
            b.root->setActive(offered);
            std::string name = config.getString(code + "Name");
            b.label->text = name.empty() ? code : name;
            if (!offered) continue;
            // Three to a row, in the board's order, with no gaps for the languages not on offer.
            auto& rect = *b.rect;
            const float x = (static_cast<float>(shown % 3) - 1) * (rect.sizeDelta.x + t.gap);
            const float y = -static_cast<float>(shown / 3) * (t.pillHeight + t.gap) - t.pillHeight / 2;
            widgets::place(*b.root, {0.5f, 1}, {x, y}, rect.sizeDelta);
            ++shown;
        }
        setActive(none, shown == 0);
    }
};

engine::ui::Label& text(Object& parent, const char* name, const engine::text::Style& style, float top,
                        float height) {
    const auto& t = widgets::theme();
    auto& label = widgets::addLabel(parent, name, "", style);
    widgets::place(label.object(), {0.5f, 1}, {0, -top}, {1000 - 2 * (t.padding + 40), height});
    widgets::fitWithin(label);
    return label;
}

} // namespace

void buildLanguagePacks(Object& sheet, Ref<Object> main, Object& languageRow, float right, float width) {
    const auto& t = widgets::theme();
    auto& board = sheet.add<PackBoard>();
    board.main = main;
    auto& loader = sheet.add<shell::LoadLocalization>();
    loader.saveLocalization = sheet.add<shell::SaveLocalization>();

    auto& up = sheet.addChild("LangUp");
    widgets::stretch(up, 0, 0, 0, 0);
    auto& title = text(up, "Title", t.title, 44, t.title.size * 1.4f);
    title.object().add<shell::LocalizedText>("LanguagePacksTitle");
    board.langUp = up;

    // The board: three columns of pills under the header.
    auto& grid = sheet.addChild("LangBoard");
    widgets::stretch(grid, t.padding, t.padding, t.padding, 170);
    board.langBoard = grid;
    auto& none = text(grid, "None", t.body, 40, 300);
    none.object().add<shell::LocalizedText>("LanguagePacksNone");
    board.none = none.object();

    // The dashboard of one language.
    auto& dash = sheet.addChild("Dashboard");
    widgets::stretch(dash, 0, 0, 0, 0);
    auto& name = text(dash, "Name", t.title, 44, t.title.size * 1.4f);
    auto& warning = text(dash, "Warning", t.body, 180, 220);
    auto& gratitude = text(dash, "Gratitude", t.caption, 410, 120);
    auto& indicator = text(dash, "Status", t.caption, 540, 60);
    auto download = widgets::pillButton(
        dash, {.text = " ", .width = 520, .onClick = [] { shell::LangButtonController::StartLoad(); }});
    download.root->name = "Download";
    widgets::place(*download.root, {0.5f, 0}, {0, t.padding + 20}, download.rect->sizeDelta);
    board.dashboard = dash;

    // Back: from a dashboard to the board, from the board to the main settings.
    Ref<PackBoard> self(board);
    Ref<Object> dashRef(dash);
    auto back = widgets::roundButton(sheet, {.icon = "ui/icon_back", .onClick = [self, dashRef] {
                                                 auto* b = self.tryGet();
                                                 if (!b) return;
                                                 if (dashRef && dashRef->activeSelf())
                                                     b->open();
                                                 else
                                                     b->close();
                                             }});
    back.root->name = "Back";
    // Clear of the sheet's sprig in its corner.
    widgets::place(*back.root, {0, 1}, {t.padding + 60, -t.padding - 10}, back.rect->sizeDelta);
    board.buttonExite = back.root;

    // Confirms a new language once a pack is in; the translator has already switched.
    auto& confirm = sheet.addChild("LanguageSet");
    confirm.add<engine::ui::Button>();
    confirm.setActive(false);

    const float pillWidth = (1000 - 2 * t.padding - 2 * t.gap) / 3;
    for (std::size_t i = 0; i < packLanguages.size(); ++i) {
        auto pill = widgets::pillButton(
            grid, {.text = packLanguages[i], .look = widgets::PillLook::Paper, .width = pillWidth});
        pill.root->name = packLanguages[i];
        widgets::badge(*pill.root, widgets::BadgeKind::Dot).root->setActive(false);
        auto& controller = pill.root->add<shell::LangButtonController>();
        controller.loadLocalization = loader;
        controller.dashboard = dash;
        controller.buttonLang = confirm;
        controller.buttonExite = back.root;
        controller.MainDash = main;
        controller.langBoard = grid;
        controller.langUp = up;
        controller.nameLang = name;
        controller.warning = warning;
        controller.gratitude = gratitude;
        controller.indicatiorLoad = indicator;
        controller.download = download.label->object();
        Ref<shell::LangButtonController> c(controller);
        std::string code = packLanguages[i];
        pill.button->onClick.add([c, code] {
            if (auto* p = c.tryGet()) p->OpenDash(code);
        });
        pill.root->add<shell::BtnSwitchLang>();
        board.buttons.push_back(pill);
    }
    board.close();

    // The opening control, beside the shipped languages.
    auto more = widgets::pillButton(
        languageRow, {.text = " ", .look = widgets::PillLook::Paper, .width = width, .onClick = [self] {
                          if (auto* b = self.tryGet()) b->open();
                      }});
    more.root->name = "MoreLanguages";
    widgets::place(*more.root, {1, 0.5f}, {-right, 0}, more.rect->sizeDelta);
    more.label->object().add<shell::LocalizedText>("LanguagePacksOpen");
}

} // namespace scenes
