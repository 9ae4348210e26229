#pragma once
/// LangButtonController: a language button of the language-pack board, named by its language's code,
/// with a badge (its child 1) while a newer pack than the installed one is offered. Pressing it opens
/// the dashboard of that language: its name, a warning, a note of thanks and the download button,
/// all texts of the remote settings. The class-wide parts are those of the board made last.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine {
class Object;
}
namespace engine::ui {
class Label;
}

namespace shell {

class LoadLocalization;

class LangButtonController : public engine::Component {
public:
    // ---- set on the scene object ----------------------------------------------------------------
    engine::Ref<LoadLocalization> loadLocalization;
    engine::Ref<engine::Object> dashboard, buttonLang, buttonExite, MainDash, langBoard, langUp;
    engine::Ref<engine::ui::Label> nameLang, warning, gratitude, indicatiorLoad;
    engine::Ref<engine::Object> download; ///< holds the download button's label; its parent is the button

    // ---- class-wide ---------------------------------------------------------------------------------
    inline static std::string langName; ///< the dashboard's language
    inline static engine::Ref<engine::Object> dashboardStatic, buttonLangStatic, buttonExiteStatic,
        MainDashStatic;
    inline static engine::Ref<engine::ui::Label> indicatiorLoadStatic;
    inline static engine::Ref<LoadLocalization> loadLocalizationStatic;

    void awake() override;
    /// Sets the badge.
    void onEnable() override;

    /// Opens the dashboard for `code`.
    void OpenDash(const std::string& code);
    /// The download button: installs the dashboard's pack.
    static void StartLoad();

    /// The message shown in place of the warning when `code`'s pack cannot be downloaded; empty for
    /// the languages that have none.
    static std::string offlineWarning(const std::string& code);
    /// Whether the badge of `code` shows: true, false, or left as it is (`keep`).
    static bool badgeShows(const std::string& code, bool keep);
};

} // namespace shell
