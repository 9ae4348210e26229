/*
 * A prompt button's life runs from onEnable, which settles whether it shows, locks the rest of the
 * interface and starts the pulse, to onDisable, which undoes the lock and the routines. A press on
 * Rewiew gives the gift in timed steps: the coin flights start at once, AddMoney records the gift
 * after 1 second and Close hides the prompt at 1.1. Two guards keep the gift single: giftPending_
 * covers the second before the record, the stored item list everything after it.
 */
#include "services/rewiew_button.h"

#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "platform/log.h"
#include "platform/store.h"
#include "services/open_url.h"
#include "shell/closer_all_colider.h"
#include "shell/game_manager.h"
#include "shell/link_settings.h"
#include "shell/review_google.h"

#include <algorithm>

namespace {

const platform::Log rateLog{"RewiewButton"};

platform::Store& store() { return engine::host().store(); }

#if defined(__APPLE__)
constexpr bool storeOpensHere = false;
#else
// Where this is false, a press on the rate button opens no page and goes straight to the gift.
constexpr bool storeOpensHere = true;
#endif

bool belarusianOrRussian(const std::string& language) { return language == "ru_RU" || language == "be_BY"; }

} // namespace

// ---- showing and the pulse ----------------------------------------------------------------------------

RewiewButton::Show RewiewButton::showsFor(const std::string& name, const std::string& language) {
    // Names are compared exactly, case included. "vk" and "Inst" are opposites, so one of the two
    // shows for any language: be_BY gives "vk", while en_US or an empty text gives "Inst".
    if (name == "YouTube" || name == "Button (Legacy)") return Show::Yes;
    if (name == "vk") return belarusianOrRussian(language) ? Show::Yes : Show::No;
    if (name == "Inst") return belarusianOrRussian(language) ? Show::No : Show::Yes;
    return Show::Unchanged;
}

void RewiewButton::onEnable() {
    auto shows = showsFor(object().name, GameManager::storedText("Language"));
    if (shows != Show::Unchanged) object().setActive(shows == Show::Yes);
    // A button that has just hidden itself, or sits under a hidden parent, must stop here, before
    // it takes the lock.
    if (!object().activeInHierarchy()) return;
    CloserAllColider::ColseAllButtonsStatic(false);
    locked_ = true;
    run(StartBuyAnimation());
}

void RewiewButton::onDisable() {
    // A button that hid itself by its name never locked anything: unlocking then would open the
    // interface under a sibling that still shows.
    if (locked_) CloserAllColider::ColseAllButtonsStatic(true);
    locked_ = false;
    // Ends the endless pulse and any coin flight, so the next onEnable does not add a second pulse
    // to a running one.
    stopAllRoutines();
}

// Each frame closes the fraction k of the distance still left, and k climbs from 0 to 1 in half a
// second, so a swing ends exactly on its target. At progress 0.5 on the way to 0.6, a scale of
// 0.56 moves to 0.58.
engine::Routine RewiewButton::StartBuyAnimation() {
    bool high = true;
    float progress = 0;
    for (;;) {
        const float target = high ? pulseHigh : pulseLow;
        progress += engine::time().deltaTime * 2;
        const float k = std::clamp(progress, 0.0f, 1.0f);
        auto& s = object().localScale;
        s.x += (target - s.x) * k;
        s.y += (target - s.y) * k;
        s.z += (1 - s.z) * k;
        if (progress >= 1) {
            progress = 0;
            high = !high;
        }
        co_await engine::nextFrame();
    }
}

// ---- the rate button ----------------------------------------------------------------------------------

bool RewiewButton::ownsGift(const std::string& owned) {
    // Text before the first 'I' is no item, so the search starts at the second part. Whole parts
    // are compared: "I12I3860" holds the gift, "I38601" does not.
    auto parts = GameManager::split(owned, 'I');
    return std::find(parts.begin() + 1, parts.end(), std::to_string(giftItem)) != parts.end();
}

void RewiewButton::Rewiew() {
    if (storeOpensHere) {
        std::string page = ReviewGoogle::storePage();
        if (!page.empty()) OpenURL::OpenUrl(page);
        CloserAllColider::ClickOn();
    }
    // A second press while the coins are still flying would pay the gift twice.
    if (giftPending_) return;
    // The positions are taken before any flight moves a coin; PlayMoney reads them by index.
    for (auto& coin : coins)
        if (coin) startPos.push_back(coin->position());
    if (ownsGift(GameManager::storedText("allIndexOfBuyedProduct", GameManager::allIndexOfBuyedProduct))) {
        invoke(&RewiewButton::Close, 1.1f);
        return;
    }
    giftPending_ = true;
    // A flight lasts about half a second, so the coins have landed when AddMoney hides them, and
    // the gift is recorded before Close takes the prompt away.
    for (int k = 0; k < static_cast<int>(coins.size()); ++k) run(PlayMoney(coins[k], k));
    invoke(&RewiewButton::AddMoney, 1);
    invoke(&RewiewButton::Close, 1.1f);
}

engine::Routine RewiewButton::PlayMoney(engine::Ref<engine::Object> coin, int index) {
    if (!coin || index >= static_cast<int>(startPos.size())) co_return;
    const engine::Vec3 from = startPos[index];
    float progress = 0;
    coin->setPosition(from);
    co_await engine::nextFrame();
    for (;;) {
        // The coin or the counter may have gone since the last frame, so both are tested again
        // after every wait.
        if (!coin || !targetCoin) co_return;
        const engine::Vec3 targetScale = targetCoin->localScale;
        // Squaring makes the growth start slowly: at progress 0.5 the coin is a quarter of the way
        // from scale 1 to the target's scale.
        const float grow = std::min(progress * progress, 1.0f);
        coin->localScale = {1 + (targetScale.x - 1) * grow, 1 + (targetScale.y - 1) * grow,
                            1 + (targetScale.z - 1) * grow};
        progress += engine::time().deltaTime * 2;
        const engine::Vec3 to = targetCoin->position();
        if (progress >= 1) {
            coin->setPosition(to);
            co_return;
        }
        // A quadratic Bézier curve whose middle point has the start's x and the target's y, so the
        // coin sets off vertically and arrives horizontally. From (0, 0) to (4, 8) it passes (1,
        // 6) at p = 0.5. The target is read anew each frame, so a moving counter is still hit.
        const engine::Vec3 bend{from.x, to.y, 0};
        const float p = progress, q = 1 - progress;
        coin->setPosition(from * (q * q) + bend * (2 * p * q) + to * (p * p));
        co_await engine::nextFrame();
    }
}

void RewiewButton::AddMoney() {
    rateLog.info("AddMoney");
    auto& s = store();
    // The entry carries its own leading 'I', so it can be appended to the list as it is.
    std::string owned =
        GameManager::storedText("allIndexOfBuyedProduct", GameManager::allIndexOfBuyedProduct) + giftEntry;
    s.setString("allIndexOfBuyedProduct", owned);
    GameManager::allIndexOfBuyedProduct = owned;
    // The balance is read now and not at the press, so coins stored during the flight are kept.
    s.setInt("Money", GameManager::storedInt("Money") + giftCoins);
    LoginTimeTracker::TrackMoney();
    for (auto& coin : coins)
        if (coin) coin->setActive(false);
    // Cleared only once the list holds the item, which leaves no moment when a press passes both
    // guards.
    giftPending_ = false;
}

void RewiewButton::Close() {
    engine::Object* panel = object().parent() ? object().parent()->parent() : nullptr;
    if (panel) panel->setActive(false);
}

// ---- offered --------------------------------------------------------------------------------------------

void RewiewButton::OpenRewiwe() {
    // No in-app review service to ask on a desktop: the flow's error path, the store page.
    rateLog.debug("no in-app review here; opening the store page");
    if (std::string page = ReviewGoogle::storePage(); !page.empty()) OpenURL::OpenUrl(page);
}

bool RewiewButton::RequestAppReview() {
    rateLog.warn("App review is only supported on Android.");
    return false;
}

void RewiewButton::StartColorAnimation() { run(colorCycle()); }

// Eases like the pulse, with alpha going to 1, and wraps from the last colour to the first.
// Without an image it idles, and progress stands still until one is found.
engine::Routine RewiewButton::colorCycle() {
    std::size_t step = 0;
    float progress = 0;
    for (;;) {
        if (auto* image = find<engine::ui::Image>()) {
            progress += engine::time().deltaTime * 2;
            const float k = std::clamp(progress, 0.0f, 1.0f);
            const engine::Color& to = colorSteps[step];
            engine::Color& c = image->color;
            c = {c.r + (to.r - c.r) * k, c.g + (to.g - c.g) * k, c.b + (to.b - c.b) * k, c.a + (1 - c.a) * k};
            if (progress >= 1) {
                progress = 0;
                step = (step + 1) % colorSteps.size();
            }
        }
        co_await engine::nextFrame();
    }
}

// ---- the other game ----------------------------------------------------------------------------------

void RewiewButton1::awake() {
    if (auto* button = find<engine::ui::Button>()) button->onClick.add(*this, [this] { Open(); });
}

std::string RewiewButton1::page() {
#if defined(__APPLE__)
    return shell::linkSetting("quenbyApple");
#elif defined(__ANDROID__)
    return shell::linkSetting("quenbyAndroid");
#else
    return {}; // no store of this desktop sells it
#endif
}

void RewiewButton1::Open() {
    if (std::string link = page(); !link.empty()) OpenURL::OpenUrl(link);
}
