#include "scenes/prompts.h"

#include "engine/ui/rect.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/open_url.h"
#include "services/patreon_scroll.h"
#include "shell/alert_tablo.h"
#include "shell/closer_all_colider.h"
#include "shell/game_manager.h"
#include "shell/link_settings.h"
#include "shell/localized_text.h"
#include "shell/pool_object.h"
#include "shell/review_google.h"
#include "shell/update_notification.h"
#include "widgets/kit.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace scenes {

namespace {

using shell::translate;

const platform::Log promptLog{"Prompts"};

constexpr engine::Vec2 promptSize{1120, 610};
/// The round picture on the left of a prompt's content; its words and buttons fill the rest.
constexpr float pictureSize = 420;
constexpr float pictureRoom = pictureSize + 24;
/// How far the middle of the words' column lies right of the content's middle.
constexpr float columnShift = pictureRoom * 0.5f;

struct PromptParts {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> content;
    engine::Ref<engine::ui::Button> close;
};

/// A hidden full-screen veil with a panel: a title, a round picture (`picture`, a sprite) beside a
/// wrapped text, and the close button, which hides the veil and then runs `onClose`.
PromptParts prompt(engine::Object& parent, const std::string& name, const std::string& picture,
                   const std::string& titleKey, const std::string& textKey, std::function<void()> onClose) {
    const auto& t = widgets::theme();
    auto& root = parent.addChild(name);
    widgets::stretch(root, 0, 0, 0, 0);
    auto& veil = root.add<engine::ui::Image>();
    veil.color = {t.ink.r, t.ink.g, t.ink.b, 0.45f};
    engine::Ref<engine::Object> self(root);
    auto close = [self, onClose] {
        if (auto* r = self.tryGet()) r->setActive(false);
        if (onClose) onClose();
    };
    auto sheet = widgets::panel(root, {.title = " ", .onClose = close, .sprig = true});
    sheet.root->name = "Panel";
    widgets::place(*sheet.root, {0.5f, 0.5f}, {0, 0}, promptSize);
    translate(*sheet.title, titleKey);
    auto& image = widgets::addImage(*sheet.content, "Picture", picture);
    image.takesTouches = false;
    image.preserveAspect = true;
    widgets::place(image.object(), {0, 0.5f}, {0, 0}, {pictureSize, pictureSize});
    auto& text = widgets::addLabel(*sheet.content, "Text", "", t.body);
    widgets::stretch(text.object(), pictureRoom + 10, t.pillHeight + t.gap * 2, 10, 0);
    translate(text, textKey);
    root.setActive(false);
    return {root, sheet.content, sheet.close};
}

/// The prompt's main button along the bottom of its content; it also closes the prompt.
widgets::PillButton action(const PromptParts& p, const std::string& key, std::function<void()> onClick) {
    auto close = p.close;
    auto clicked = [close, onClick] {
        if (onClick) onClick();
        // Closing runs through the close button, which knows what the prompt must undo.
        if (auto* c = close.tryGet()) c->click();
    };
    auto pill = widgets::pillButton(*p.content, {.text = " ", .width = 460, .onClick = clicked});
    pill.root->name = key;
    widgets::place(*pill.root, {0.5f, 0}, {columnShift, 12}, pill.rect->sizeDelta);
    // The label is made before its language's text: give it the pill's width to fit into.
    const auto& t = widgets::theme();
    widgets::stretch(pill.label->object(), t.labelInset, 0, t.labelInset, 0);
    translate(*pill.label, key);
    widgets::fitWithin(*pill.label);
    return pill;
}

void openLink(const std::string& name) {
    std::string address = shell::linkSetting(name);
    if (!address.empty()) OpenURL::OpenUrl(address);
}

} // namespace

std::string storePageOf(const std::string& platformName) {
    auto path = platform::Files::dataFolder() / "store_pages.json";
    auto text = platform::Files::readText(path);
    auto pages = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (pages.is_object() && pages.contains(platformName) && pages[platformName].is_string())
        return pages[platformName].get<std::string>();
    promptLog.warn("{} names no {} page", path.string(), platformName);
    return {};
}

DayPrompts buildDayPrompts(engine::Object& parent, GameManager& manager) {
    auto unlock = [] { GameManager::unlockScreenAfterPrompt(); };

    auto rate = prompt(parent, "Rate prompt", "ui/prompt_rate", "PromptRateTitle", "PromptRateText", unlock);
    auto rateButton = action(rate, "RateGame", [] {
        if (PoolObject::alertTabloStatic) PoolObject::alertTabloStatic->Show("PromptRateThanks");
    });
    rateButton.root->add<ReviewGoogle>();

    auto follow =
        prompt(parent, "Follow prompt", "ui/prompt_follow", "PromptFollowTitle", "PromptFollowText", unlock);
    action(follow, "PromptFollowButton", [] { openLink("social"); });

    auto support = prompt(parent, "Support prompt", "ui/prompt_support", "PromptSupportTitle",
                          "PromptSupportText", unlock);
    action(support, "PromptSupportButton", [] { openLink("patron"); });

    manager.reweue = rate.root;
    manager.socio = follow.root;
    manager.PatronSuggest = support.root;
    return {rate.root, follow.root, support.root};
}

engine::Object& buildUpdatePanel(engine::Object& parent, UpdateNotification& notice) {
    auto update = prompt(parent, "Update panel", "ui/prompt_update", "UpdateTitle", "UpdateText",
                         [] { CloserAllColider::ClickOn(); });
    auto store = [&](const char* name, const char* label, const char* platformName) {
        std::string which = platformName;
        auto pill = widgets::pillButton(*update.content, {.text = label, .width = 400, .onClick = [which] {
                                                              std::string page = storePageOf(which);
                                                              if (!page.empty()) OpenURL::OpenUrl(page);
                                                          }});
        pill.root->name = name;
        widgets::place(*pill.root, {0.5f, 0}, {columnShift, 12}, pill.rect->sizeDelta);
        return pill.root;
    };
    // Only this platform's store button shows, so both stand in the same place under the words.
    notice.goolgePlay = store("Google Play", "Google Play", "android");
    notice.appStore = store("App Store", "App Store", "apple");
    notice.panel = update.root;
    return *update.root;
}

PatreonScroll& buildSupportersPanel(engine::Object& parent) {
    auto sheet = widgets::panel(parent, {.title = " "});
    sheet.root->name = "Supporters";
    widgets::place(*sheet.root, {0.5f, 0.5f}, {0, 0}, {900, 800});
    translate(*sheet.title, "Supporters");
    auto list = widgets::scrollList(*sheet.content);
    auto& scroll = sheet.root->add<PatreonScroll>();
    scroll.content = list.content;
    sheet.root->setActive(false);
    return scroll;
}

} // namespace scenes
