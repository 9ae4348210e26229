/*
 * Keeps a calendar of daily gifts as one stored string and runs the panel that hands the gifts
 * out. DailyRewardManager holds the record and saves it; RewardButtonManager asks it for each
 * day's state and, on a click, claims the day, gives the gift, renews the reminder and redraws the
 * buttons. LoadData has to run before a day can be claimed, since without a record every day reads
 * as Locked. DeilyRewardItemController and DailyReword work apart from this record, on other store
 * keys.
 */
#include "progress/daily_reward.h"

#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "engine/scene/routine.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "items/game.h"
#include "items/item_list.h"
#include "platform/log.h"
#include "platform/store.h"
#include "services/notifications/notification_permission.h"
#include "services/notifications/notification_pusher.h"
#include "shell/pool_object.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

const platform::Log logger("DailyReward");

platform::Store& store() { return engine::host().store(); }

// An absent FirstIn reads as 0, so 0 and 1 both count as the first run and 2 is the first value
// that passes.
bool afterFirstRun() { return store().getInt("FirstIn", 0) > 1; }

/// The first object named `name` among `o` and everything under it, hidden ones included.
engine::Object* findNamed(engine::Object& o, const std::string& name) {
    // The object itself is tested before its children, and each child's whole subtree before the
    // next child, so with duplicate names the first in that order wins.
    if (o.name == name) return &o;
    for (const auto& c : o.children())
        if (auto* found = findNamed(*c, name)) return found;
    return nullptr;
}

} // namespace

const char* rewardStateName(RewardState state) {
    switch (state) {
    case RewardState::Locked:
        return "Locked";
    case RewardState::Claimable:
        return "Claimable";
    case RewardState::Claimed:
        return "Claimed";
    }
    return "Locked";
}

// ---- the record ---------------------------------------------------------------------------------

std::optional<DailyRewardData> DailyRewardData::FromString(std::string_view text, platform::Ticks today) {
    if (text.empty()) return std::nullopt;
    auto bar = text.find('|');
    // Exactly one bar is accepted. Text with none or with two gives no record, and LoadData then
    // starts a new calendar.
    if (bar == std::string_view::npos || text.find('|', bar + 1) != std::string_view::npos)
        return std::nullopt;
    DailyRewardData data;
    // A date that cannot be read begins the calendar today; the claims made stay made.
    auto date = platform::parseDate(text.substr(0, bar));
    data.firstLoginDate = date ? platform::startOfDay(*date) : platform::startOfDay(today);
    auto days = text.substr(bar + 1);
    // Bounded by both lengths: missing digits leave their days unclaimed and extra ones are
    // ignored. Digits of "1101" mark the first, second and fourth day as claimed; a character
    // other than '1' means unclaimed.
    for (std::size_t i = 0; i < days.size() && i < data.claimed.size(); ++i) data.claimed[i] = days[i] == '1';
    return data;
}

// Writes the form that FromString reads back: the date, one bar, then a 1 or 0 for each day in
// order. LoadData also compares this text with the stored one to see whether the record was
// repaired.
std::string DailyRewardData::ToSaveString() const {
    std::string out = platform::formatDate(firstLoginDate) + "|";
    for (bool c : claimed) out += c ? '1' : '0';
    return out;
}

RewardState DailyRewardData::GetRewardState(int index, platform::Ticks nowUtc) const {
    if (index < 0 || index >= TotalDays) return RewardState::Locked;
    auto days = (platform::startOfDay(nowUtc) - firstLoginDate) / platform::ticks::perDay;
    // A clock set to before the first day gives a negative count, which becomes 0, so the first
    // day stays open; a count past the end stops at the last day. Two days after the first login
    // dayIndex is 2: indexes 0 to 2 are open and later ones Locked. A missed day therefore remains
    // claimable.
    auto dayIndex = std::clamp<platform::Ticks>(days, 0, TotalDays - 1);
    if (index > dayIndex) return RewardState::Locked;
    return claimed[static_cast<std::size_t>(index)] ? RewardState::Claimed : RewardState::Claimable;
}

void DailyRewardData::Claim(int index, platform::Ticks nowUtc) {
    // A day that is locked, already claimed or out of range is left unchanged without any signal
    // to the caller. The state test also guarantees that the index fits the array.
    if (GetRewardState(index, nowUtc) == RewardState::Claimable)
        claimed[static_cast<std::size_t>(index)] = true;
}

platform::Ticks DailyRewardData::TimeUntilNextReward(platform::Ticks nowUtc) {
    return platform::nextMidnight(nowUtc) - nowUtc;
}

bool DailyRewardData::allClaimed() const {
    return std::all_of(claimed.begin(), claimed.end(), [](bool c) { return c; });
}

// ---- the manager ----------------------------------------------------------------------------------

void DailyRewardManager::awake() {
    Instance = this;
    // Instance is set even on the first run, but no record is loaded then; LoadFromTask can still
    // create one, as it does not ask about the first run.
    if (afterFirstRun()) LoadData();
}

void DailyRewardManager::start() {
    // Needed besides the load in awake, because LoadData refreshes the button only when it also
    // saves.
    if (afterFirstRun()) UpdateOpenButtonState();
}

RewardState DailyRewardManager::GetRewardState(int index) const {
    RewardState state =
        rewardData ? rewardData->GetRewardState(index, platform::clock().nowUtc()) : RewardState::Locked;
    logger.debug("[DailyReward] GetRewardState({}) = {}", index, rewardStateName(state));
    return state;
}

void DailyRewardManager::ClaimReward(int index) {
    if (!rewardData) return;
    rewardData->Claim(index, platform::clock().nowUtc());
    // The range is tested before the array is read, because index comes straight from the caller.
    bool now = index >= 0 && index < DailyRewardData::TotalDays &&
               rewardData->claimed[static_cast<std::size_t>(index)];
    logger.debug("[DailyReward] ClaimReward({}) -> now claimed: {}", index, now);
    SaveData();
}

// False without a record, so "not loaded" is not taken for "all claimed".
bool DailyRewardManager::AllRewardsClaimed() const { return rewardData && rewardData->allClaimed(); }

platform::Ticks DailyRewardManager::TimeUntilNextReward() const {
    auto span = DailyRewardData::TimeUntilNextReward(platform::clock().nowUtc());
    logger.debug("[DailyReward] Time until next reward: {} s", span / platform::ticks::perSecond);
    return span;
}

void DailyRewardManager::LoadData() {
    std::string text = store().getString(DailyRewardData::SaveKey, "");
    logger.debug("[DailyReward] Loaded string: {}", text);
    auto today = platform::clock().todayLocal();
    if (auto data = DailyRewardData::FromString(text, today)) {
        rewardData = *data;
        logger.debug("[DailyReward] First login date loaded: {}", platform::formatDate(data->firstLoginDate));
        // A repaired date is kept from now on, so the days count on from it.
        if (data->ToSaveString() != text) SaveData();
        return;
    }
    // Reached when the stored text is empty or malformed: the calendar begins today with no day
    // claimed, and is saved at once so that the next load counts from the same date.
    rewardData = DailyRewardData{today, {}};
    SaveData();
    logger.debug("[DailyReward] First login date initialized: {}", platform::formatDate(today));
}

void DailyRewardManager::SaveData() {
    if (!rewardData) return;
    std::string text = rewardData->ToSaveString();
    store().setString(DailyRewardData::SaveKey, text);
    store().flush();
    logger.debug("[DailyReward] Saved string: {}", text);
    // Every save refreshes the open button, so claiming the last outstanding day hides it.
    UpdateOpenButtonState();
}

void DailyRewardManager::UpdateOpenButtonState() {
    auto* button = openRewardPanelButton.tryGet();
    if (!button) return;
    // Without a record the button is hidden as well, not only when all days are claimed.
    bool open = rewardData && !rewardData->allClaimed();
    button->setActive(open);
    if (auto* b = button->find<engine::ui::Button>()) b->interactable = open;
    logger.debug("[DailyReward] Open panel button {}", open ? "enabled" : "disabled (all claimed)");
}

void DailyRewardManager::LoadFromTask() {
    LoadData();
    // LoadData returns without touching the button when the stored text needs no repair, so the
    // state is set here before the click below depends on it.
    UpdateOpenButtonState();
    auto* button = openRewardPanelButton.tryGet();
    if (!button) return;
    // The panel is opened through the button's own click, and just while the button is
    // interactable: once all days are claimed, nothing happens.
    if (auto* b = button->find<engine::ui::Button>(); b && b->interactable) b->onClick();
}

// ---- the panel ------------------------------------------------------------------------------------

const std::array<RewardButtonManager::Gift, DailyRewardData::TotalDays>& RewardButtonManager::Gifts() {
    // One entry per day in calendar order, looked up by the day's zero-based index. A row left out
    // would shift the later gifts and leave the last day with an empty one.
    static const std::array<Gift, DailyRewardData::TotalDays> gifts{{
        {{107}, 0, 0},
        {{}, 1500, 0},
        {{1456}, 0, 0},
        {{1676}, 0, 0},
        {{2311}, 0, 0},
        {{2476}, 0, 0},
        {{2487, 1311}, 0, 30},
    }};
    return gifts;
}

void RewardButtonManager::onEnable() {
    // Runs at each opening; the buttons get their listeners and labels first, then the current
    // states.
    InitButtons();
    UpdateAllButtons();
}

void RewardButtonManager::InitButtons() {
    // Growing the list keeps the flags already set, so a button that has its listener from an
    // earlier opening does not get a second one.
    listening_.resize(rewardButtons.size(), false);
    for (std::size_t i = 0; i < rewardButtons.size(); ++i) {
        auto* button = rewardButtons[i].tryGet();
        if (!button) {
            logger.warn("[RewardButtonManager] Button {} is null!", i);
            continue;
        }
        if (i < rewardButtonsText.size())
            if (auto* holder = rewardButtonsText[i].tryGet())
                if (auto* label = holder->find<engine::ui::Label>()) {
                    // Stands in when the localized word cannot be fetched, so the first button
                    // then reads "Day 1".
                    std::string day = "Day";
                    try {
                        day = PoolObject::localizedText.Text("Day");
                    } catch (const std::exception& e) {
                        logger.debug("the day's label stays in English: {}", e.what());
                    }
                    label->text = day + " " + std::to_string(i + 1);
                }
        // The day's click is given once, however often the panel opens.
        if (listening_[i]) continue;
        if (auto* b = button->find<engine::ui::Button>()) {
            // The lambda copies this number, so each button keeps its own day after the loop has
            // moved on.
            int index = static_cast<int>(i);
            b->onClick.add(*this, [this, index] { OnDayClicked(index); });
            listening_[i] = true;
            logger.debug("[RewardButtonManager] Listener added for Day {}", i + 1);
        }
    }
}

void RewardButtonManager::UpdateAllButtons() {
    auto* manager = rewardManager.tryGet();
    for (const auto& ref : rewardButtons) {
        auto* button = ref.tryGet();
        if (!button) continue;
        // The index comes from the element's place in the vector, so ref has to stay a reference:
        // the address of a copy would give a meaningless number. Empty places are skipped without
        // shifting the days after them.
        int index = static_cast<int>(&ref - rewardButtons.data());
        RewardState state = manager ? manager->GetRewardState(index) : RewardState::Locked;
        // The search has to include hidden objects, because two of the three markers were switched
        // off by the previous update and may now be the one to show.
        auto* locked = findNamed(*button, stateLockedName);
        auto* claimable = findNamed(*button, stateClaimableName);
        auto* claimed = findNamed(*button, stateClaimedName);
        if (!locked || !claimable || !claimed)
            logger.warn("[SetState] Missing child objects in {}", button->name);
        if (locked) locked->setActive(state == RewardState::Locked);
        if (claimable) claimable->setActive(state == RewardState::Claimable);
        if (claimed) claimed->setActive(state == RewardState::Claimed);
        logger.debug("[SetState] {}: {}", button->name, rewardStateName(state));
        if (auto* b = button->find<engine::ui::Button>()) b->interactable = state == RewardState::Claimable;
    }
}

void RewardButtonManager::OnDayClicked(int index) {
    auto* manager = rewardManager.tryGet();
    if (!manager) return;
    // Asked again at the click, since the look of the button dates from the last update and may no
    // longer match the record.
    RewardState state = manager->GetRewardState(index);
    if (state != RewardState::Claimable) {
        logger.debug("[RewardButtonManager] Button {} clicked, but state is {}, not Claimable.", index + 1,
                     rewardStateName(state));
        return;
    }
    // The claim is stored before the gift is given, so a further click finds the day Claimed and
    // gives nothing more.
    manager->ClaimReward(index);
    logger.debug("[RewardButtonManager] Reward {} successfully claimed.", index + 1);
    GiveReward(index);
    UpdateAllButtons();
}

// Does not look at the claim itself: called twice for one day it would pay twice, so the caller
// has to claim first, as OnDayClicked does.
void RewardButtonManager::GiveReward(int index) {
    if (index < 0 || index >= DailyRewardData::TotalDays) return;
    logger.debug("[GiveReward] Executing reward logic for day {}", index + 1);
    const Gift& gift = Gifts()[static_cast<std::size_t>(index)];
    for (int id : gift.items) Game::Get(id);
    if (gift.coins > 0) {
        // Added to the balance held in the store: 200 coins and a gift of 1500 make 1700. A gift
        // without coins skips both the write and the tracking.
        store().setInt("Money", store().getInt("Money", 0) + gift.coins);
        LoginTimeTracker::TrackMoney();
    }
    if (gift.tokens > 0) store().setInt("Token", store().getInt("Token", 0) + gift.tokens);
    if (auto* sound = PoolObject::audioSourceSFXstatic2.tryGet()) sound->play();
    // The first gift invites the player to allow reminders.
    if (index == 0)
        if (auto* permission = NotificationPermissionManager::Instance.tryGet())
            permission->ShowPanelRequest();
    // Every day but the last leaves a reminder of the next day's gift; the last takes it away.
    if (auto* pusher = NotificationPusher::Instance.tryGet()) {
        // Cancelled before a new one is set under the same id, so the reminder for a gift already
        // taken does not remain.
        pusher->PermanentlyCancelNotification(NotificationPusher::rewardReminderId);
        if (index < DailyRewardData::TotalDays - 1) scheduleReminder(*pusher);
    }
    // The last day shows its closing page over the panel; every other day closes the panel.
    if (index == DailyRewardData::TotalDays - 1) {
        if (auto* last = lastPanel.tryGet()) last->setActive(true);
    } else {
        object().setActive(false);
    }
    // The index is reported from zero, so the first day is sent as "0".
    LoginTimeTracker::TrackRewardDay(std::to_string(index));
}

platform::Ticks RewardButtonManager::reminderTime(platform::Ticks nowLocal) {
    // Noon of the following day, whatever the hour now: both 00:10 and 23:30 on the 5th give 12:00
    // on the 6th.
    return platform::startOfDay(nowLocal) + platform::ticks::perDay + 12 * platform::ticks::perHour;
}

void RewardButtonManager::scheduleReminder(NotificationPusher& pusher) {
    std::string title, body;
    // Both texts are fetched before anything is created, so a failure leaves no half-filled
    // reminder; the old one is already cancelled by then.
    try {
        title = PoolObject::localizedText.Text("RewardButtonManager");
        body = PoolObject::localizedText.Text("RewardButtonManagerBodey");
    } catch (const std::exception& e) {
        logger.warn("the gift's reminder is not scheduled: {}", e.what());
        return;
    }
    pusher.CreateNotification(title, body, reminderTime(platform::clock().nowLocal()),
                              NotificationPusher::rewardReminderId, "speciall", "icon_large");
}

// ---- the wobble -----------------------------------------------------------------------------------

void DailyRewardPanel::StartJellyShake(float duration, float strength) { run(shake(duration, strength)); }

engine::Routine DailyRewardPanel::shake(float duration, float strength) {
    // A duration of zero or less skips the loop, so the division by it below is not reached.
    for (float t = 0; t < duration; t += engine::time().deltaTime) {
        float p = std::clamp(t / duration, 0.0f, 1.0f);
        // The swing fades in a straight line through 1 - p: with strength 1 it is at most 0.1 at
        // the start and 0.05 halfway. Each frame is worked out from originalScale and not from the
        // current scale, so the offsets do not add up.
        object().localScale = {originalScale.x + std::sin(30 * t) * (1 - p) * strength * 0.1f,
                               originalScale.y + std::cos(40 * t) * (1 - p) * strength * 0.1f,
                               originalScale.z};
        co_await engine::nextFrame();
    }
    // Sets the exact size again, since the last frame drawn may still hold a small offset.
    object().localScale = originalScale;
}

void DeilyRewardItemController::onEnable() {
    const items::ItemList taken(store().getString("DeilyRewardItemController", "I"));
    auto show = [](engine::Ref<engine::Object>& o, bool on) {
        if (auto* p = o.tryGet()) p->setActive(on);
    };
    // The test for two entries comes first, so in that case it does not matter whether itemid is
    // among them. When neither test holds, both objects stay as they are.
    if (taken.entries().size() == 2) {
        show(rewared, true);
        show(geted, false);
    } else if (taken.contains(itemid)) {
        show(geted, true);
        show(rewared, false);
    }
}

void DeilyRewardItemController::GetReward() {
    // Appends to what is stored: "I5" and item 12 become "I5I12". The objects on screen are not
    // touched; they follow at the next onEnable.
    store().setString("DeilyRewardItemController",
                      store().getString("DeilyRewardItemController") + "I" + std::to_string(itemid));
}

void DailyReword::start() {
    // The panel opens when the two stored numbers differ, for example 3 against a day count of 4.
    // With both absent they are equal at 0 and it stays shut. DailyReword is just read here, not
    // brought up to date.
    if (store().getInt("DailyReword", 0) == store().getInt("CountDay", 0)) return;
    if (auto* p = panel.tryGet()) p->setActive(true);
}
