#pragma once
/// AchivmentManager (sic): the achievements. Seventy-five tiers in fifteen groups of five, each tying a
/// stored counter to a threshold and to one decoration item, its reward. A tier is reached once its
/// counter stands at its threshold or above, and claimed once its reward item is owned (however the
/// item was had).
///
/// The thresholds are the class's statics, named like the tiers; the table `Tiers` ties each to its
/// counter, its reward and its card text. The component itself is the list screen: each time its
/// object is enabled it marks every entry of `gameObjectsMass` (named by its reward's ItemNumber) as
/// claimed, claimable or not yet reached.
///
/// An entry's children: 0 the background with the entry's button, tinted by the item's location once
/// claimed; 2 the claim mark; 4 the cover over an unreached tier, which takes every touch on the entry.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class AchivmentManager : public engine::Component {
public:
    // ---- the thresholds, five to a group ------------------------------------------------------
    inline static int CountDayInc1 = 1, CountDayInc2 = 5, CountDayInc3 = 15, CountDayInc4 = 30,
                      CountDayInc5 = 45;
    inline static int CountFlowersInc1 = 10, CountFlowersInc2 = 30, CountFlowersInc3 = 60,
                      CountFlowersInc4 = 100, CountFlowersInc5 = 150;
    inline static int CountGrowFlowersInc1 = 1, CountGrowFlowersInc2 = 3, CountGrowFlowersInc3 = 10,
                      CountGrowFlowersInc4 = 20, CountGrowFlowersInc5 = 30;
    inline static int CountLakeInc1 = 5, CountLakeInc2 = 10, CountLakeInc3 = 20, CountLakeInc4 = 35,
                      CountLakeInc5 = 50;
    /// One tier each, of five counters.
    inline static int CountCofeAdInc1 = 10, CountGorshock1AdInc2 = 10, CountNewsAdInc3 = 25,
                      CountFishAdInc4 = 10, CountGorshock2AdInc5 = 10;
    inline static int CountMadeCofeInc1 = 3, CountMadeCofeInc2 = 9, CountMadeCofeInc3 = 15,
                      CountMadeCofeInc4 = 35, CountMadeCofeInc5 = 50;
    /// The decoration counters: the numbers of decorations placed at once at which a location reaches
    /// its tiers.
    inline static int CountDecorateCofeInc1 = 15, CountDecorateCofeInc2 = 18, CountDecorateCofeInc3 = 20,
                      CountDecorateCofeInc4 = 25, CountDecorateCofeInc5 = 28;
    inline static int CountDecorateGardInc1 = 10, CountDecorateGardInc2 = 20, CountDecorateGardInc3 = 30,
                      CountDecorateGardInc4 = 40, CountDecorateGardInc5 = 45;
    inline static int CountDecorateParkInc1 = 10, CountDecorateParkInc2 = 15, CountDecorateParkInc3 = 18,
                      CountDecorateParkInc4 = 20, CountDecorateParkInc5 = 23;
    inline static int CountDecorateStoreInc1 = 15, CountDecorateStoreInc2 = 20, CountDecorateStoreInc3 = 25,
                      CountDecorateStoreInc4 = 30, CountDecorateStoreInc5 = 40;
    inline static int CountMadeFlowerInc1 = 5, CountMadeFlowerInc2 = 15, CountMadeFlowerInc3 = 30,
                      CountMadeFlowerInc4 = 45, CountMadeFlowerInc5 = 70;
    inline static int CountScoreInGameMashine1Inc1 = 125, CountScoreInGameMashine1Inc2 = 150,
                      CountScoreInGameMashine1Inc3 = 175, CountScoreInGameMashine1Inc4 = 200,
                      CountScoreInGameMashine1Inc5 = 225;
    /// One tier each, of the five films' showings.
    inline static int CountShowFilm1 = 5, CountShowFilm2 = 5, CountShowFilm3 = 5, CountShowFilm4 = 5,
                      CountShowFilm5 = 5;
    inline static int CountDecorateChillInc1 = 10, CountDecorateChillInc2 = 15, CountDecorateChillInc3 = 25,
                      CountDecorateChillInc4 = 30, CountDecorateChillInc5 = 35;
    inline static int CountMadeCoctailInc1 = 15, CountMadeCoctailInc2 = 45, CountMadeCoctailInc3 = 225,
                      CountMadeCoctailInc4 = 525, CountMadeCoctailInc5 = 750;

    // ---- the table ----------------------------------------------------------------------------
    struct Tier {
        const char* name;    ///< the threshold's name: "CountLakeInc3"
        const char* counter; ///< the stored count it judges: "CountLake"
        /// The stored cursor its raisers step ("CountLakeInc"), or null: one-tier counters and the
        /// counters whose raisers announce nothing.
        const char* cursor;
        const int* threshold;
        int reward; ///< the ItemNumber the tier gives
        int group;  ///< 1 … 15, in table order
        /// The text key of its card ("AchievementCountLakeInc3"); its target is the key + "HowMatch".
        std::string key() const { return std::string("Achievement") + name; }
    };
    static constexpr std::size_t tierCount = 75;
    /// The 75 tiers in table order: group by group, each group's tiers lowest first.
    static const std::array<Tier, tierCount>& Tiers();
    static const Tier* tierOfReward(int itemNumber);
    static const Tier* tierNamed(std::string_view name);

    /// The value of a tier's counter ("CountDay" reads as 1 when absent, every other as 0).
    static std::int64_t counterValue(const Tier& tier);
    static bool reached(const Tier& tier) { return counterValue(tier) >= *tier.threshold; }
    /// Its reward item is in the owned list.
    static bool claimed(const Tier& tier);

    // ---- what a raiser does after raising a counter --------------------------------------------
    /// After `counter` was raised to `value`: steps its cursor when the value stands on it, or, for a
    /// one-tier counter, tests its threshold; announces a reached tier with the tier sound and the
    /// badge. True when a tier was announced. Counters that announce nothing are left alone.
    static bool StepTier(std::string_view counter, std::int64_t value);
    /// Adds one to `counter`, then steps its tier as `StepTier` does. True when a tier was announced.
    static bool Raise(std::string_view counter);
    /// The tier sound and the HUD's achievement badge.
    static void Announce();

    // ---- the list screen ----------------------------------------------------------------------
    std::vector<engine::Ref<engine::Object>> gameObjectsMass; ///< the entries, each named by its reward

    void onEnable() override { Refresh(); }
    /// Marks every entry claimed, claimable or as it is; puts the HUD's badge out.
    void Refresh();
    /// The "achivments" event of an entry's claim.
    static void FirbaseLog(const std::string& id);
};
