/*
 * Drives the language-pack board in two stages that share class-wide state. `OpenDash` runs on one
 * button, records the chosen code in `langName` and fills the dashboard from the remote settings.
 * `StartLoad` is static and has no button of its own, so it works on that code and on the
 * references `awake` copied; it needs both to have run. The outcome of the load decides whether
 * the board closes, shows a message or stays as it is.
 */
#include "shell/lang_button_controller.h"

#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/remote_config.h"
#include "shell/load_localization.h"
#include "shell/localization_manager.h"
#include "shell/localized_text.h"

#include <array>
#include <utility>

namespace shell {

namespace {

// Each message is written in the language of its code. A new row needs the array size raised with
// it; a size larger than the list would leave null codes, which the string comparison in
// `offlineWarning` cannot take.
constexpr std::array<std::pair<const char*, const char*>, 11> offlineWarnings{{
    {"be_BY", "Для карэктнай працы гэтай функцыі, калі ласка пераканайцеся, што ў вас падлучаны інтэрнэт"},
    {"vi_VN", "Để tính năng này hoạt động chính xác, hãy đảm bảo rằng bạn có kết nối internet."},
    {"tr_TR", "Bu özelliğin doğru çalışması için lütfen internet bağlantınızın olduğundan emin olun."},
    {"th_TH", "เพื่อให้คุณลักษณะนี้ทำงานได้อย่างถูกต้อง โปรดตรวจสอบว่าคุณมีการเชื่อมต่ออินเทอร์เน็ต"},
    {"pl_PL", "Aby ta funkcja działała poprawnie, upewnij się, że masz połączenie z internetem."},
    {"nl_NL", "Zorg ervoor dat u een internetverbinding heeft om deze functie correct te laten werken."},
    {"hu_HU", "A funkció megfelelő működéséhez győződjön meg arról, hogy rendelkezik internetkapcsolattal."},
    {"el_GR", "Για να λειτουργεί σωστά αυτή η δυνατότητα, βεβαιωθείτε ότι έχετε σύνδεση στο διαδίκτυο."},
    {"ar_SA", "لكي تعمل هذه الميزة بشكل صحيح ، يرجى التأكد من وجود اتصال بالإنترنت"},
    {"hi_IN", "इस सुविधा के ठीक से काम करने के लिए, कृपया सुनिश्चित करें कि आपके पास इंटरनेट कनेक्शन है।"},
    {"sv_SE", "För att den här funktionen ska fungera korrekt, se till att du har en internetanslutning."},
}};

// An unset label is skipped, so a board that lacks a part still opens.
void setText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (auto* l = label.tryGet()) l->text = text;
}

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

} // namespace

std::string LangButtonController::offlineWarning(const std::string& code) {
    for (const auto& [lang, text] : offlineWarnings)
        if (code == lang) return text;
    return {};
}

// The second test overrides the first. Installed 3 of offered 3 gives false, 2 of 3 gives true,
// and 0 of 1 gives true; with 0 and 0 there is nothing to judge by, and `keep` comes back
// unchanged.
bool LangButtonController::badgeShows(const std::string& code, bool keep) {
    const auto installed = LoadLocalization::installedVersion(code);
    bool shows = keep;
    if (installed != 0) shows = false;
    if (installed < LoadLocalization::offeredVersion(code)) shows = true;
    return shows;
}

// Every button overwrites the same class-wide references, so the one that wakes last decides which
// parts `StartLoad` uses.
void LangButtonController::awake() {
    dashboardStatic = dashboard;
    buttonLangStatic = buttonLang;
    buttonExiteStatic = buttonExite;
    MainDashStatic = MainDash;
    indicatiorLoadStatic = indicatiorLoad;
    loadLocalizationStatic = loadLocalization;
}

// The badge is child 1, so a button with fewer than two children has none to set. Its present
// state is passed as `keep`.
void LangButtonController::onEnable() {
    if (object().childCount() < 2) return;
    auto& badge = object().child(1);
    badge.setActive(badgeShows(object().name, badge.activeSelf()));
}

void LangButtonController::OpenDash(const std::string& code) {
    langName = code;
    auto& config = platform::remoteConfig();
    setText(nameLang, config.getString(code + "Name"));
    setText(warning, config.getString(code + "Warning"));
    setText(gratitude, config.getString(code + "Gratitude"));
    const auto installed = LoadLocalization::installedVersion(object().name);
    // Only an older installed pack counts as an update: for "pl_PL", installed 1 and offered 2
    // take the label from "pl_PLUpdate", while installed 0 takes it from "pl_PLDownload".
    const bool update = installed != 0 && installed < LoadLocalization::offeredVersion(object().name);
    if (auto* d = download.tryGet()) {
        if (auto* label = d->find<engine::ui::Label>())
            label->text = config.getString(code + (update ? "Update" : "Download"));
    }
    const bool downloadable = config.getBool(code + "HaveLang");
    if (auto* d = download.tryGet(); d && d->parent()) {
        auto* button = d->parent();
        // Colour and flag are written in both cases, so that the state left by an earlier opening
        // is replaced.
        if (auto* face = button->find<engine::ui::Image>())
            face->color = downloadable ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1};
        if (auto* b = button->find<engine::ui::Button>()) b->interactable = downloadable;
    }
    // Comes after the remote warning was set, because it replaces that text; a language without a
    // row in the table keeps the remote one.
    if (!downloadable) {
        std::string offline = offlineWarning(code);
        if (!offline.empty()) setText(warning, offline);
    }
    show(langUp, false);
    show(langBoard, false);
    show(dashboard, true);
    // Clears a message that `StartLoad` may have left from an earlier try.
    setText(indicatiorLoad, "");
}

void LangButtonController::StartLoad() {
    auto* loader = loadLocalizationStatic.tryGet();
    if (!loader) return;
    switch (loader->LoadOrder(langName)) {
    case LoadLocalization::Result::Installed:
        // The texts of the open scene follow the translator; the registered button only confirms it.
        if (auto* b = buttonLangStatic.tryGet())
            if (auto* button = b->find<engine::ui::Button>()) button->click();
        show(dashboardStatic, false);
        show(buttonExiteStatic, false);
        show(MainDashStatic, true);
        break;
    case LoadLocalization::Result::Broken:
    case LoadLocalization::Result::NotWritten:
        // The board stays open, so that the player can try again once the pack is mended.
        if (auto* l = indicatiorLoadStatic.tryGet()) {
            // Looking up the message can itself throw; the player then gets a bare "!" and the
            // exception does not leave the button's handler.
            try {
                LocalizedText translator;
                l->text = translator.Text("LanguagePackBroken", *l);
            } catch (const std::exception&) {
                l->text = "!";
            }
        }
        break;
    // Nothing was installed, so the board stays open and no message appears.
    case LoadLocalization::Result::Current:
        break;
    }
}

} // namespace shell
