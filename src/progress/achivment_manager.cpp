/*
 * Builds one table that ties stored counters to thresholds and reward items, and answers the tier
 * lookups from it. A count goes up through Raise, or is passed to StepTier by a caller that has
 * raised it; StepTier finds the counter's group, moves the group's cursor and calls Announce.
 * Refresh goes the other way, from the reward number in an entry's name back to the tier, and sets
 * the entry's look from the owned list and the counter. Progress is not cached here: counters,
 * cursors and the owned list are read from the host's store each time.
 */
#include "progress/achivment_manager.h"

#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "items/item_list.h"
#include "items/location_tint.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/pool_object.h"

#include <algorithm>
#include <charconv>

namespace {

const platform::Log logger("AchivmentManager");

platform::Store& store() { return engine::host().store(); }

using Tier = AchivmentManager::Tier;
using M = AchivmentManager;

/// One group of the table: five tiers of one counter, or of five one-tier counters.
struct Group {
    std::array<const char*, 5> names;
    std::array<const char*, 5> counters; ///< the same five times for an ordinary group
    // Counter and cursor are both keys in the store, so their exact spelling carries saved
    // progress: the counter CountMadeFlowers is paired with the cursor CountMadeFlowerInc, without
    // the s. A null cursor makes StepTier leave the counter alone, unless the group is the fifth.
    const char* cursor;
    // Pointers rather than copies, so a threshold changed at run time takes effect without
    // rebuilding the table.
    std::array<const int*, 5> thresholds;
    std::array<int, 5> rewards;
};

std::array<const char*, 5> five(const char* counter) { return {counter, counter, counter, counter, counter}; }

// Fifteen groups of five fill the tierCount places exactly. The copying loop has no bound of its
// own, so a group added here needs tierCount raised by five with it, and the array of last seen
// values in AchivmentImageController, sized 75, has to grow too.
std::array<Tier, M::tierCount> buildTable() {
    const Group groups[] = {
        {{"CountDayInc1", "CountDayInc2", "CountDayInc3", "CountDayInc4", "CountDayInc5"},
         five("CountDay"),
         nullptr,
         {&M::CountDayInc1, &M::CountDayInc2, &M::CountDayInc3, &M::CountDayInc4, &M::CountDayInc5},
         {2276, 2501, 503, 45, 1872}},
        {{"CountFlowersInc1", "CountFlowersInc2", "CountFlowersInc3", "CountFlowersInc4", "CountFlowersInc5"},
         five("CountFlowers"),
         "CountFlowersInc",
         {&M::CountFlowersInc1, &M::CountFlowersInc2, &M::CountFlowersInc3, &M::CountFlowersInc4,
          &M::CountFlowersInc5},
         {2340, 2440, 2371, 481, 2460}},
        {{"CountGrowFlowersInc1", "CountGrowFlowersInc2", "CountGrowFlowersInc3", "CountGrowFlowersInc4",
          "CountGrowFlowersInc5"},
         five("CountGrowFlowers"),
         "CountGrowFlowersInc",
         {&M::CountGrowFlowersInc1, &M::CountGrowFlowersInc2, &M::CountGrowFlowersInc3,
          &M::CountGrowFlowersInc4, &M::CountGrowFlowersInc5},
         {2391, 2277, 2642, 1817, 2472}},
        {{"CountLakeInc1", "CountLakeInc2", "CountLakeInc3", "CountLakeInc4", "CountLakeInc5"},
         five("CountLake"),
         "CountLakeInc",
         {&M::CountLakeInc1, &M::CountLakeInc2, &M::CountLakeInc3, &M::CountLakeInc4, &M::CountLakeInc5},
         {2631, 2540, 488, 1900, 1870}},
        {{"CountCofeAdInc1", "CountGorshock1AdInc2", "CountNewsAdInc3", "CountFishAdInc4",
          "CountGorshock2AdInc5"},
         {"CountCofeAd", "CountGorshock1Ad", "CountNewsAd", "CountFishAd", "CountGorshock2Ad"},
         nullptr,
         {&M::CountCofeAdInc1, &M::CountGorshock1AdInc2, &M::CountNewsAdInc3, &M::CountFishAdInc4,
          &M::CountGorshock2AdInc5},
         {1871, 284, 2352, 1755, 384}},
        {{"CountMadeCofeInc1", "CountMadeCofeInc2", "CountMadeCofeInc3", "CountMadeCofeInc4",
          "CountMadeCofeInc5"},
         five("CountMadeCofe"),
         "CountMadeCofeInc",
         {&M::CountMadeCofeInc1, &M::CountMadeCofeInc2, &M::CountMadeCofeInc3, &M::CountMadeCofeInc4,
          &M::CountMadeCofeInc5},
         {1571, 1336, 1572, 1666, 1991}},
        {{"CountDecorateCofeInc1", "CountDecorateCofeInc2", "CountDecorateCofeInc3", "CountDecorateCofeInc4",
          "CountDecorateCofeInc5"},
         five("CountDecorateCofe"),
         "CountDecorateCofeInc",
         {&M::CountDecorateCofeInc1, &M::CountDecorateCofeInc2, &M::CountDecorateCofeInc3,
          &M::CountDecorateCofeInc4, &M::CountDecorateCofeInc5},
         {1127, 1632, 1664, 1665, 1693}},
        {{"CountDecorateGardInc1", "CountDecorateGardInc2", "CountDecorateGardInc3", "CountDecorateGardInc4",
          "CountDecorateGardInc5"},
         five("CountDecorateGard"),
         "CountDecorateGardInc",
         {&M::CountDecorateGardInc1, &M::CountDecorateGardInc2, &M::CountDecorateGardInc3,
          &M::CountDecorateGardInc4, &M::CountDecorateGardInc5},
         {2401, 2275, 2840, 2821, 2306}},
        {{"CountDecorateParkInc1", "CountDecorateParkInc2", "CountDecorateParkInc3", "CountDecorateParkInc4",
          "CountDecorateParkInc5"},
         five("CountDecoratePark"),
         "CountDecorateParkInc",
         {&M::CountDecorateParkInc1, &M::CountDecorateParkInc2, &M::CountDecorateParkInc3,
          &M::CountDecorateParkInc4, &M::CountDecorateParkInc5},
         {203, 600, 44, 327, 102}},
        {{"CountDecorateStoreInc1", "CountDecorateStoreInc2", "CountDecorateStoreInc3",
          "CountDecorateStoreInc4", "CountDecorateStoreInc5"},
         five("CountDecorateStore"),
         "CountDecorateStoreInc",
         {&M::CountDecorateStoreInc1, &M::CountDecorateStoreInc2, &M::CountDecorateStoreInc3,
          &M::CountDecorateStoreInc4, &M::CountDecorateStoreInc5},
         {3123, 3361, 3084, 3223, 3381}},
        {{"CountMadeFlowerInc1", "CountMadeFlowerInc2", "CountMadeFlowerInc3", "CountMadeFlowerInc4",
          "CountMadeFlowerInc5"},
         five("CountMadeFlowers"),
         "CountMadeFlowerInc",
         {&M::CountMadeFlowerInc1, &M::CountMadeFlowerInc2, &M::CountMadeFlowerInc3, &M::CountMadeFlowerInc4,
          &M::CountMadeFlowerInc5},
         {3481, 3581, 3100, 3262, 3620}},
        {{"CountScoreInGameMashine1Inc1", "CountScoreInGameMashine1Inc2", "CountScoreInGameMashine1Inc3",
          "CountScoreInGameMashine1Inc4", "CountScoreInGameMashine1Inc5"},
         five("ScoreGameMashine1"),
         nullptr,
         {&M::CountScoreInGameMashine1Inc1, &M::CountScoreInGameMashine1Inc2,
          &M::CountScoreInGameMashine1Inc3, &M::CountScoreInGameMashine1Inc4,
          &M::CountScoreInGameMashine1Inc5},
         {4072, 4172, 4320, 4272, 4541}},
        {{"CountShowFilm1", "CountShowFilm2", "CountShowFilm3", "CountShowFilm4", "CountShowFilm5"},
         {"CountShowFilm1", "CountShowFilm2", "CountShowFilm3", "CountShowFilm4", "CountShowFilm5"},
         nullptr,
         {&M::CountShowFilm1, &M::CountShowFilm2, &M::CountShowFilm3, &M::CountShowFilm4, &M::CountShowFilm5},
         {4132, 4181, 4441, 4372, 4051}},
        {{"CountDecorateChillInc1", "CountDecorateChillInc2", "CountDecorateChillInc3",
          "CountDecorateChillInc4", "CountDecorateChillInc5"},
         five("CountDecorateChill"),
         "CountDecorateChillInc",
         {&M::CountDecorateChillInc1, &M::CountDecorateChillInc2, &M::CountDecorateChillInc3,
          &M::CountDecorateChillInc4, &M::CountDecorateChillInc5},
         {4082, 4232, 4251, 4491, 4522}},
        {{"CountMadeCoctailInc1", "CountMadeCoctailInc2", "CountMadeCoctailInc3", "CountMadeCoctailInc4",
          "CountMadeCoctailInc5"},
         five("CountMadeCoctail"),
         nullptr,
         {&M::CountMadeCoctailInc1, &M::CountMadeCoctailInc2, &M::CountMadeCoctailInc3,
          &M::CountMadeCoctailInc4, &M::CountMadeCoctailInc5},
         {1901, 1007, 2752, 491, 1190}},
    };
    std::array<Tier, M::tierCount> out{};
    std::size_t k = 0;
    int number = 1;
    for (const auto& g : groups) {
        // The tiers of a group land side by side, lowest first, at places 5 * (number - 1) to 5 *
        // number - 1: group 4, the lake, takes 15 to 19. StepTier counts on this order when it
        // walks on from a group's first tier.
        for (std::size_t i = 0; i < 5; ++i)
            out[k++] = {g.names[i], g.counters[i], g.cursor, g.thresholds[i], g.rewards[i], number};
        // Numbers start at 1 and follow the order of the groups above. The fifth is picked out by
        // announcesAtThreshold and the seventh by AutoSetAchivements::textFor, so moving a group
        // changes how it behaves.
        ++number;
    }
    return out;
}

/// The five one-tier counters, whose raisers announce when the counter lands on its threshold.
bool announcesAtThreshold(const Tier& tier) { return tier.group == 5; }

} // namespace

// ---- the table ----------------------------------------------------------------------------------

const std::array<Tier, M::tierCount>& AchivmentManager::Tiers() {
    // Built on the first call and kept for the rest of the run, so the Tier pointers handed out by
    // the lookups below stay valid.
    static const auto table = buildTable();
    return table;
}

// Null for a number that no tier gives. Zero is one of these, and AutoSetAchivements relies on
// that for a card whose name holds no number. Were two tiers to share a reward, the earlier in the
// table would be found.
const Tier* AchivmentManager::tierOfReward(int itemNumber) {
    for (const auto& t : Tiers())
        if (t.reward == itemNumber) return &t;
    return nullptr;
}

// Compares whole names, case included; null when none matches.
const Tier* AchivmentManager::tierNamed(std::string_view name) {
    for (const auto& t : Tiers())
        if (name == t.name) return &t;
    return nullptr;
}

std::int64_t AchivmentManager::counterValue(const Tier& tier) {
    // An absent day count reads as 1, which meets the threshold of CountDayInc1, so that tier
    // counts as reached before any day is stored. The view makes == compare the text; on two char
    // pointers it would compare addresses.
    return store().getInt(tier.counter, std::string_view(tier.counter) == "CountDay" ? 1 : 0);
}

bool AchivmentManager::claimed(const Tier& tier) {
    // The owned list is read and parsed again at each call, which is why Refresh, testing many
    // numbers, keeps one list for its whole pass.
    return items::ItemList(store().getString("allIndexOfBuyedProduct", "")).contains(tier.reward);
}

// ---- raising --------------------------------------------------------------------------------------

bool AchivmentManager::StepTier(std::string_view counter, std::int64_t value) {
    const Tier* first = nullptr;
    for (const auto& t : Tiers())
        if (counter == t.counter) {
            // The first match is also the lowest tier of a shared counter, the one the steps below
            // count from.
            first = &t;
            break;
        }
    if (!first) return false;
    if (announcesAtThreshold(*first)) {
        // Equality, not "at least", ties the announcement to one value: for CountNewsAd with its
        // threshold of 25, a value of 24 gives false, 25 announces and 26 gives false again.
        if (value != *first->threshold) return false;
        Announce();
        return true;
    }
    if (!first->cursor) return false;
    // The cursor moves only when the count lands on it: a count raised past it leaves it behind for good.
    if (value != store().getInt(first->cursor, *first->threshold)) return false;
    const Tier* group = first;
    // For CountLake the cursor goes from 5 to 10, 20, 35 and 50 as each is met. Meeting 50 stores
    // -1, which a count rising from zero does not equal, so the group stays silent afterwards.
    for (int i = 0; i < 5; ++i)
        if (value == *group[i].threshold) store().setInt(first->cursor, i < 4 ? *group[i + 1].threshold : -1);
    Announce();
    return true;
}

bool AchivmentManager::Raise(std::string_view counter) {
    std::int64_t value = store().getInt(counter, 0) + 1;
    // Stored before the step, so the new count is kept whether or not a tier is announced.
    // StepTier gets the value passed in and does not read the counter itself.
    store().setInt(counter, value);
    return StepTier(counter, value);
}

void AchivmentManager::Announce() {
    // Sound and badge are looked up separately, so one that is missing does not hold back the
    // other. AchivmentImageController::check is left as it is.
    if (auto* sound = PoolObject::audioSourceSFXstatic2.tryGet()) sound->play();
    if (auto* badge = PoolObject::AchiveImageStartic.tryGet()) badge->setActive(true);
}

// ---- the list -------------------------------------------------------------------------------------

void AchivmentManager::Refresh() {
    // An exception from putting out the badge is logged and dropped here, so the entries below are
    // still marked.
    try {
        if (auto* badge = PoolObject::AchivementFaviconStatic.tryGet()) badge->setActive(false);
    } catch (const std::exception& e) {
        logger.debug("the badge was not put out: {}", e.what());
    }
    items::ItemList owned(store().getString("allIndexOfBuyedProduct", ""));
    // With fewer than two entries in the list the pass ends, and the entries on screen keep the
    // state they already have.
    if (owned.entries().size() < 2) return;
    for (const auto& ref : gameObjectsMass) {
        auto* entry = ref.tryGet();
        // Children 0, 2 and 4 are used below, hence at least five.
        if (!entry || entry->childCount() < 5) continue;
        int id = 0;
        const auto& name = entry->name;
        // Leading digits are enough: "2631 b" would read as 2631. An entry whose name does not
        // begin with a number is skipped.
        if (std::from_chars(name.data(), name.data() + name.size(), id).ec != std::errc()) continue;
        auto* button = entry->child(0).find<engine::ui::Button>();
        // Ownership is tested before the counter, so an owned reward shows as claimed even while
        // its tier's counter is below the threshold.
        if (owned.contains(id)) {
            if (button) button->interactable = false;
            entry->child(2).setActive(false);
            entry->child(4).setActive(false);
            if (auto tint = items::itemTint(id))
                if (auto* face = entry->child(0).find<engine::ui::Image>()) face->color = *tint;
            continue;
        }
        const Tier* tier = tierOfReward(id);
        // For an unreached tier neither call is made, so its claim mark and cover stay as they
        // were.
        if (tier && reached(*tier)) {
            entry->child(2).setActive(true);
            entry->child(4).setActive(false);
        }
        // This runs for an unreached tier as well: there the cover stops the touch, not the
        // button.
        if (button) button->interactable = true;
    }
}

void AchivmentManager::FirbaseLog(const std::string& id) { LoginTimeTracker::TrackAchivment(id); }
