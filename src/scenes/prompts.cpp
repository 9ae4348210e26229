#include "scenes/prompts.h"

#include "engine/ui/rect.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "services/open_url.h"
#include "services/rewiew_button.h"
#include "services/url_manager.h"
#include "services/vk_or_patron.h"
#include "shell/alert_tablo.h"
#include "shell/closer_all_colider.h"
#include "shell/game_manager.h"
#include "shell/link_settings.h"
#include "shell/localization_manager.h"
#include "shell/localized_text.h"
#include "shell/pool_object.h"
#include "shell/stat.h"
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
    engine::Ref<engine::Object> sheet; ///< the panel; its children are the prompt's grandchildren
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
    return {root, sheet.root, sheet.content, sheet.close};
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

/// A pulsing button of a play day's prompt. It stands straight on the panel, so that the prompt is
/// the object two levels above it, where `RewiewButton::Close` looks. The pulse keeps it at about half
/// its size, so it is built twice as large as it is seen: the holder that takes the press, and under
/// it the face (a gold pill, or a paper disc with an icon) at double scale.
struct PulsingButton {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Button> button;
    RewiewButton* rewiew = nullptr;
};

PulsingButton pulsingButton(const PromptParts& p, const std::string& name, engine::Vec2 centre,
                            engine::Vec2 seen, const std::string& sprite) {
    auto& root = p.sheet->addChild(name);
    // The content's bottom edge lies this far above the panel's.
    const auto& t = widgets::theme();
    const float contentBottom = t.padding + 10;
    widgets::place(root, {0.5f, 0}, {centre.x, contentBottom + centre.y - seen.y}, seen * 2.0f);
    root.localScale = {RewiewButton::pulseHigh, RewiewButton::pulseHigh, 1};
    auto& button = root.add<engine::ui::Button>();
    // The pulse is its answer to a finger; a squash would fight it.
    button.pressedScale = 1;
    auto& face = widgets::addImage(root, "Face", sprite);
    widgets::place(face.object(), {0.5f, 0.5f}, {0, 0}, seen);
    face.object().localScale = {2, 2, 1};
    auto& rewiew = root.add<RewiewButton>();
    return {root, button, &rewiew};
}

/// The links of the follow-us prompt: each a page setting, shown only when it names a page.
struct SocialLink {
    const char* name; ///< the button's name, which `RewiewButton` shows by language
    const char* setting;
    const char* icon;
};
constexpr SocialLink socialLinks[] = {
    {"YouTube", "youtube", "ui/icon_video"},
    {"vk", "vk", "ui/icon_chat"},
    {"Inst", "instagram", "ui/icon_camera"},
};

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

    // Day 2: rate the game. The first press gives the thank-you gift, whose coins fly off the panel
    // to the HUD's counter.
    auto rate = prompt(parent, "Rate prompt", "ui/prompt_rate", "PromptRateTitle", "PromptRateText", unlock);
    const engine::Vec2 pill{460, widgets::theme().pillHeight};
    auto rateButton =
        pulsingButton(rate, "Button (Legacy)", {columnShift, 12 + pill.y / 2}, pill, "ui/pill_gold");
    auto& rateFace = rateButton.root->child("Face");
    auto& rateLabel = widgets::addLabel(rateFace, "Label", " ", widgets::theme().button);
    widgets::stretch(rateLabel.object(), widgets::theme().labelInset, 18, widgets::theme().labelInset, 6);
    widgets::fitWithin(rateLabel);
    translate(rateLabel, "RateGame");
    // The words make room above the button for the gift's coins.
    if (auto* words = rate.content->findChild("Text"))
        widgets::stretch(*words, pictureRoom + 10, widgets::theme().pillHeight + 110, 10, 0);
    auto& coins = rate.sheet->addChild("Coins");
    widgets::place(coins, {0.5f, 0}, {columnShift, widgets::theme().padding + 10 + pill.y + 40}, {460, 70});
    for (int i = 0; i < 5; ++i) {
        auto& coin = widgets::addImage(coins, "Coin " + std::to_string(i + 1), "ui/coin");
        coin.takesTouches = false;
        coin.preserveAspect = true;
        widgets::place(coin.object(), {0.5f, 0.5f}, {(i - 2) * 62.0f, (i % 2) * 10.0f}, {64, 64});
        rateButton.rewiew->coins.emplace_back(coin.object());
    }
    auto* rewiew = rateButton.rewiew;
    engine::Ref<RewiewButton> rewiewRef(*rewiew);
    rateButton.button->onClick.add(*rewiew, [rewiewRef] {
        if (auto* r = rewiewRef.tryGet()) {
            if (!r->targetCoin && Stat::panels) {
                if (auto* coin = Stat::panels->findPath("Left/Coins/Coin")) r->targetCoin = *coin;
            }
            r->Rewiew();
        }
    });

    // Day 4: follow us, with a button for each page the build names.
    auto follow =
        prompt(parent, "Follow prompt", "ui/prompt_follow", "PromptFollowTitle", "PromptFollowText", unlock);
    const float disc = widgets::theme().roundButtonSize;
    std::vector<const SocialLink*> shown;
    for (const auto& link : socialLinks)
        if (!pageAddress(link.setting).empty()) shown.push_back(&link);
    // "vk" and "Inst" never show together, so they share a place beside the video page's.
    const bool video = !shown.empty() && std::string(shown.front()->name) == "YouTube";
    const bool other = shown.size() > (video ? 1u : 0u);
    float x = columnShift - (video && other ? 0.5f : 0.0f) * (disc + 40);
    for (const auto* link : shown) {
        auto b = pulsingButton(follow, link->name, {x, 12 + disc / 2}, {disc, disc}, "ui/round_button");
        auto& icon = widgets::addImage(b.root->child("Face"), "Icon", link->icon);
        icon.takesTouches = false;
        icon.preserveAspect = true;
        widgets::place(icon.object(), {0.5f, 0.5f}, {0, disc * 0.03f}, {disc * 0.56f, disc * 0.56f});
        auto& opener = b.root->add<OpenURL>();
        opener.url = pageAddress(link->setting);
        opener.social = true;
        // A page opened is the prompt answered: it closes as its close button would.
        b.button->onClick.add([close = follow.close] {
            if (auto* c = close.tryGet()) c->click();
        });
        if (std::string(link->name) == "YouTube") x += disc + 40;
    }

    // Day 5: support us, on the page that suits the player's language.
    auto support = prompt(parent, "Support prompt", "ui/prompt_support", "PromptSupportTitle",
                          "PromptSupportText", unlock);
    auto supportPill = action(support, "PromptSupportButton", {});
    auto& supportOpener = supportPill.root->add<OpenURL>();
    auto& patron = supportPill.root->add<VkOrPatron>();
    patron.openURL = supportOpener;

    manager.reweue = rate.root;
    // Days 4 and 5 ask only when there is a page to go to.
    if (!shown.empty()) manager.socio = follow.root;
    if (!pageAddress(VkOrPatron::pageFor(shell::LocalizationManager::StoredLanguage())).empty())
        manager.PatronSuggest = support.root;
    // The pages the remote settings give are kept as they come, as the links panel keeps them, so
    // that a later play day's prompt knows them before that day's fetch has answered.
    platform::remoteConfig().fetchCompleted.add(manager, [] {
        for (const char* setting : {"youtube", "vk", "instagram", "patreon", "boosty"})
            URLManager::keep(setting, platform::remoteConfig().getString(setting),
                             shell::linkSetting(setting));
    });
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

} // namespace scenes
