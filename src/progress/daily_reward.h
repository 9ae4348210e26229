#pragma once
/// The seven-day calendar of gifts. Day 1 is the date the calendar was first made; the gift of day n
/// can be claimed from n − 1 days after that date on, and a missed day waits to be claimed. Each day
/// pays once; the calendar never starts again, and once all seven are claimed its open button is gone.
///
/// `DailyRewardData` is the record, kept under "daily_reward_data" as "2025-03-03|1100000" (the first
/// date, then one character per day, "1" for claimed). `DailyRewardManager` keeps it for the scene and
/// shows or hides the HUD's open button; `RewardButtonManager` is the panel of seven day buttons and
/// hands out the gifts; `DailyRewardPanel` gives the panel a little wobble as it opens.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "platform/clock.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class NotificationPusher;

enum class RewardState { Locked = 0, Claimable = 1, Claimed = 2 };

/// "Locked", "Claimable", "Claimed".
const char* rewardStateName(RewardState state);

struct DailyRewardData {
    static constexpr const char* SaveKey = "daily_reward_data";
    static constexpr int TotalDays = 7;

    platform::Ticks firstLoginDate = 0; ///< a midnight: the calendar's day 1
    std::array<bool, TotalDays> claimed{};

    /// The record of a stored text; none for an absent or empty text or one that is not two parts
    /// split by "|". A date that cannot be read counts as `today` (a local midnight), and the claims
    /// are kept.
    static std::optional<DailyRewardData> FromString(std::string_view text, platform::Ticks today);
    std::string ToSaveString() const;

    /// The state of day `index` (0 … 6) on the UTC date of `nowUtc`.
    RewardState GetRewardState(int index, platform::Ticks nowUtc) const;
    /// Marks the day claimed when, and only when, it is claimable.
    void Claim(int index, platform::Ticks nowUtc);
    /// From `nowUtc` to the next UTC midnight.
    static platform::Ticks TimeUntilNextReward(platform::Ticks nowUtc);
    bool allClaimed() const;
};

/// DailyRewardManager: the calendar's record in the scene, and the HUD's open button.
class DailyRewardManager : public engine::Component {
public:
    inline static engine::Ref<DailyRewardManager> Instance;

    std::optional<DailyRewardData> rewardData;
    engine::Ref<engine::Object> openRewardPanelButton; ///< may be missing

    void awake() override;
    void start() override;

    RewardState GetRewardState(int index) const;
    void ClaimReward(int index);
    bool AllRewardsClaimed() const;
    platform::Ticks TimeUntilNextReward() const;

    /// Reads the record, or makes one dated today.
    void LoadData();
    void SaveData();
    /// The open button is shown, and can be pressed, while some day is unclaimed.
    void UpdateOpenButtonState();
    /// For a control outside the panel: loads the record, refreshes the button and presses it.
    void LoadFromTask();
};

/// RewardButtonManager: the panel's seven day buttons, their states and the gifts.
class RewardButtonManager : public engine::Component {
public:
    engine::Ref<DailyRewardManager> rewardManager;
    std::vector<engine::Ref<engine::Object>> rewardButtons;     ///< days 1 … 7; each carries a button
    std::vector<engine::Ref<engine::Object>> rewardButtonsText; ///< their labels
    std::string stateLockedName = "LockedState";
    std::string stateClaimableName = "ClaimableState";
    std::string stateClaimedName = "ClaimedState";
    engine::Ref<engine::Object> lastPanel; ///< shown after day 7

    /// The gift of each day, in day order.
    struct Gift {
        std::vector<int> items;
        int coins = 0;
        int tokens = 0;
    };
    static const std::array<Gift, DailyRewardData::TotalDays>& Gifts();

    void onEnable() override;

    /// Labels the buttons "Day 1" … "Day 7" and gives each its click once.
    void InitButtons();
    void UpdateAllButtons();
    /// A day's button: claims a claimable day and gives its gift; any other state changes nothing.
    void OnDayClicked(int index);
    void GiveReward(int index);
    /// The next day's gift is recalled at noon of the day after `nowLocal`.
    static platform::Ticks reminderTime(platform::Ticks nowLocal);

private:
    void scheduleReminder(NotificationPusher& pusher);
    std::vector<bool> listening_;
};

/// DailyRewardPanel: a short jelly wobble of the panel's scale each time it is shown.
class DailyRewardPanel : public engine::Component {
public:
    engine::Vec3 originalScale{1, 1, 1};

    void awake() override { originalScale = object().localScale; }
    void onEnable() override { StartJellyShake(0.75f, 1); }
    void StartJellyShake(float duration, float strength);

private:
    engine::Routine shake(float duration, float strength);
};

/// DeilyRewardItemController: one gift's picture, marked as taken once its item is among the gifts
/// taken. The taken gifts are the ItemNumberList "DeilyRewardItemController".
class DeilyRewardItemController : public engine::Component {
public:
    int itemid = 0;
    engine::Ref<engine::Object> geted;   ///< shown once the gift is taken
    engine::Ref<engine::Object> rewared; ///< shown while it waits

    /// With one entry or none, every gift waits; with more, a gift in the list is taken and any other
    /// keeps what it shows.
    void onEnable() override;
    /// Adds this gift to the taken ones.
    void GetReward();
};

/// DailyReword: opens `panel` when the game starts, unless it was already seen on this play day.
class DailyReword : public engine::Component {
public:
    engine::Ref<engine::Object> panel;

    void start() override;
};
