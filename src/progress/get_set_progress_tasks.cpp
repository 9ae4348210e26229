/*
 * Turns the stored texts and numbers into the counts that task goals are measured by. Owned items
 * arrive as one text, and a single splitter walks it for two kinds of count: the category tables,
 * where each matching entry counts, and the prize list, where each prize counts once. Clothes,
 * pots, films and arcade tiers are worked out from keys of their own. Only constant tables live
 * here, so every result is as fresh as the store. The enums index the tables directly, so an enum
 * and its table must change together.
 */
#include "progress/get_set_progress_tasks.h"

#include "engine/app/host.h"
#include "platform/store.h"
#include "progress/achivment_manager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace progress {

namespace {

platform::Store& prefs() { return engine::host().store(); }

// Indexed by PlayCounter, so the order must follow the enum. The texts are save keys: changing one
// makes that counter read 0 in an existing save. A name too few still compiles and leaves an empty
// key at the end.
constexpr std::array<std::string_view, playCounterCount> playKeys{
    "CountLakeIncIteration",        "CountMadeCofeIncIteration",    "CountCoctailIncIteration",
    "CountGrowFlowersIncIteration", "CountCustomersFlowersWasSell", "CountShowFilms",
    "CountTryPlayMiniGameMashine"};

// The members of each category, by ItemNumber.
constexpr int achievement[] = {44,   45,   102,  203,  284,  327,  384,  481,  488,  491,  503,  600,  1007,
                               1127, 1190, 1336, 1571, 1572, 1632, 1664, 1665, 1666, 1693, 1755, 1817, 1870,
                               1871, 1872, 1900, 1901, 1991, 2275, 2276, 2277, 2306, 2340, 2352, 2371, 2391,
                               2401, 2440, 2460, 2472, 2501, 2540, 2631, 2642, 2752, 2821, 2840, 3084, 3100,
                               3123, 3223, 3262, 3361, 3381, 3481, 3581, 3620, 4051, 4072, 4082, 4132, 4172,
                               4181, 4232, 4251, 4272, 4320, 4372, 4441, 4491, 4522, 4541};
constexpr int flowersGard[] = {2341, 2342, 2350, 2360, 2380, 2400, 2410, 2430, 2451, 2470, 2520,
                               2521, 2522, 2523, 2524, 2530, 2550, 2560, 2562, 2591, 2620, 2621,
                               2640, 2660, 2671, 2681, 2711, 2720, 2730, 2740, 2750, 2760, 2810};
constexpr int flowersHome[] = {280, 282, 283, 380, 382, 383, 400};
constexpr int flowersCafe[] = {1390, 1391, 1420, 1421, 1450, 1451, 1480, 1600, 1601};
constexpr int decorationGard[] = {2370, 2480, 2481, 2482, 2600, 2601};
// 44, 45, 481 and 488 fall in the gaps of these runs and stand in achievement instead, so owning
// one raises that count and not this one.
constexpr int decorationHome[] = {40,  41,  42,  43,  46,  47,  140, 141, 142, 143, 144,
                                  181, 182, 183, 340, 420, 440, 441, 442, 460, 461, 462,
                                  480, 482, 483, 484, 485, 486, 487, 489, 500, 501, 502};
// 1336 is absent here for the same reason: it is a member of achievement.
constexpr int rugsCafe[] = {1270, 1271, 1272, 1273, 1330, 1331, 1332, 1333, 1334, 1335, 1337, 1338};
constexpr int tablesCafe[] = {1150, 1152, 1153, 1154, 1155, 1156, 1157, 1158};
constexpr int flowersStore[] = {3000, 3001, 3003, 3200, 3201, 3203, 3204, 3241, 3242, 3281, 3282, 3301, 3302,
                                3320, 3322, 3323, 3341, 3342, 3400, 3401, 3420, 3421, 3641, 3660, 3661};
constexpr int unicHome[] = {240, 241, 242, 243, 244, 245, 246, 247, 248, 249};
constexpr int decorationsStore[] = {3120, 3121, 3122, 3160, 3161, 3162, 3360,
                                    3440, 3441, 3460, 3600, 3601, 3602, 3603};
constexpr int decorationsCafe[] = {1031, 1032, 1091, 1300, 1301, 1302, 1303, 1510, 1511, 1512, 1513, 1630,
                                   1631, 1660, 1661, 1662, 1663, 1720, 1721, 1750, 1751, 1752, 1753, 1754};
constexpr int decorationsTent[] = {4060, 4061, 4090, 4130, 4131, 4220, 4290, 4291, 4360, 4362,
                                   4401, 4410, 4411, 4440, 4470, 4471, 4530, 4531, 4550, 4560};
constexpr int flowersTent[] = {4191, 4341, 4350, 4391, 4421, 4430, 4460};
constexpr int rugsTent[] = {4070, 4071, 4180, 4182, 4230, 4231};
constexpr int rugsStore[] = {3040, 3041, 3042, 3043, 3060, 3061, 3062, 3063, 3064, 3065};
constexpr int cashbox[] = {3020, 3021, 3022, 3023, 3221, 3222, 3500, 3520};
constexpr int barItems[] = {1001, 1002, 1003, 1004, 1005, 1006, 1211, 1212,
                            1213, 1214, 1215, 1216, 1217, 1540, 1541, 1570};
constexpr int treeHome[] = {20, 21, 80, 101, 120, 161, 162, 260, 261};
constexpr int suspendedDecor[] = {2181, 2182, 2183, 2184, 2610, 2780, 2781, 2830, 2831, 2832, 2833};
constexpr int tentInTent[] = {4492, 4521, 4523};
constexpr int cafeBack[] = {1841};
constexpr int gardFertizen[] = {2210, 2211, 2240, 2241, 2242, 2243, 2244,
                                2245, 2490, 2491, 2492, 2531, 2580, 2581};
constexpr int tentFurniture[] = {4081, 4170, 4171, 4270, 4271, 4281, 4330, 4331,
                                 4332, 4370, 4371, 4373, 4481, 4482, 4540, 4542};
constexpr int flashLightHome[] = {200, 201, 202, 204, 205, 206, 361, 362, 363, 364};
constexpr int gerderobGard[] = {2091, 2092, 2121, 2122, 2151, 2152, 2153, 2154, 2155};
constexpr int pillowsRestroom[] = {4250, 4260, 4261, 4300, 4301, 4310, 4311, 4312};

// One row per Category, in the order of the enum, because category() uses the enumerator as the
// index. A row too few still compiles and leaves the last category at location 0 with no members,
// so its count would stay 0.
const std::array<CategoryInfo, categoryCount> table{{
    {-1, achievement},    {2, flowersGard},    {0, flowersHome},      {1, flowersCafe},
    {2, decorationGard},  {0, decorationHome}, {1, rugsCafe},         {1, tablesCafe},
    {3, flowersStore},    {0, unicHome},       {3, decorationsStore}, {1, decorationsCafe},
    {4, decorationsTent}, {4, flowersTent},    {4, rugsTent},         {3, rugsStore},
    {3, cashbox},         {1, barItems},       {0, treeHome},         {2, suspendedDecor},
    {4, tentInTent},      {1, cafeBack},       {2, gardFertizen},     {4, tentFurniture},
    {0, flashLightHome},  {2, gerderobGard},   {4, pillowsRestroom},
}};

// Each number must stand here once: potsPrizesOwned goes through this list, so a repeated prize
// would be counted twice.
constexpr int prizes[] = {300,  2390, 281,  381,  2800, 2441, 2351, 2790, 2661, 2420, 2650, 2510, 2361,
                          2710, 2471, 2741, 2761, 2551, 2411, 2820, 2500, 2721, 2590, 2450, 2731, 2641,
                          2670, 2561, 2680, 2751, 3002, 3202, 3280, 3321, 3340, 3480, 3640, 4000, 4010,
                          4030, 4040, 4150, 4160, 4190, 4200, 4240, 4340, 4351, 4390, 4400, 4420, 4431,
                          4353, 4241, 4392, 4432, 4422, 4462, 4041, 3344, 3483, 3205, 3284, 2354, 2643,
                          2502, 2672, 2592, 2511, 3327, 3348, 3364, 3406, 3447, 4002, 4153, 4243, 4357,
                          4423, 3306, 3504, 3862, 3907, 3925, 4043, 4112, 4123, 4296, 4368};

/// Calls `f` with each entry of an ItemNumberList that is exactly a plain decimal number.
template <class F>
void forEachEntry(std::string_view list, F&& f) {
    // Text before the first "I" belongs to no entry and is skipped; an empty list never enters the
    // loop.
    std::size_t at = list.find('I');
    while (at != std::string_view::npos) {
        std::size_t next = list.find('I', at + 1);
        // In "I26I255" the first entry starts at 1 and is 3 − 0 − 1 = 2 characters long, "26"; the
        // last entry has no "I" after it and takes the rest.
        std::string_view part = list.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
        // Only a plain number written without sign, space or leading zero can match a member.
        bool plain = !part.empty() && part.size() <= 9 && part.front() != '0' &&
                     std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
        // Nine digits at most, 999999999, fit an int, so the conversion cannot throw. From
        // "I26I044Ix" only 26 is passed on.
        if (plain) f(std::stoi(std::string(part)));
        at = next;
    }
}

} // namespace

std::string_view playCounterKey(PlayCounter counter) { return playKeys[static_cast<int>(counter)]; }

int playCount(PlayCounter counter) { return static_cast<int>(prefs().getInt(playCounterKey(counter), 0)); }

// A counter that was never stored reads 0 and becomes 1.
void raise(PlayCounter counter) { prefs().setInt(playCounterKey(counter), playCount(counter) + 1); }

const CategoryInfo& category(Category c) { return table[static_cast<int>(c)]; }

int countIn(Category c, std::string_view ownedList) {
    const auto& members = category(c).items;
    int n = 0;
    // The comparison adds 0 or 1 per entry, so "I280I280I5" gives 2 for FlowersHome.
    forEachEntry(ownedList, [&](int id) { n += std::count(members.begin(), members.end(), id) > 0; });
    return n;
}

int count(Category c) { return countIn(c, prefs().getString("allIndexOfBuyedProduct")); }

std::span<const int> potsPrizes() { return prizes; }

// Runs from the prizes to the owned numbers, the reverse of countIn, so that a prize owned twice
// still counts once: "I300I300I281" gives 2.
int potsPrizesOwned(std::string_view ownedList) {
    std::vector<int> owned;
    forEachEntry(ownedList, [&](int id) { owned.push_back(id); });
    return static_cast<int>(std::count_if(std::begin(prizes), std::end(prizes), [&](int prize) {
        return std::find(owned.begin(), owned.end(), prize) != owned.end();
    }));
}

// One more than the number of commas, with no look at the parts themselves: "3,7,7" gives 3.
int clothesCount(std::string_view clothesList) {
    return 1 + static_cast<int>(std::count(clothesList.begin(), clothesList.end(), ','));
}

} // namespace progress

// Counts prizes owned, which is separate from the GrowFlowers play counter that
// GetCountGrowFlowersIncIteration reads.
int GetSetProgressTasks::GetAllCountGrowFlowersWasDone() {
    return progress::potsPrizesOwned(engine::host().store().getString("allIndexOfBuyedProduct"));
}

// The result is at least 1, even when the stored text is empty.
int GetSetProgressTasks::GetCountItemCharacterWasBuyedIncIteraton() {
    return progress::clothesCount(engine::host().store().getString("ClothesBuyed"));
}

// Adds up the stored numbers and does not just ask whether a key is set: 2 under one key and 3
// under another give 5. The keys are numbered from 1.
int GetSetProgressTasks::GetCountGorshockWasBuyedIncIteraton() {
    auto& s = engine::host().store();
    int sum = 0;
    for (int n = 1; n <= 12; ++n) sum += static_cast<int>(s.getInt("MiniGorshki" + std::to_string(n), 0));
    return sum;
}

// Here the keys are numbered from 0 and a film counts only when its value is exactly 1, so the
// result is 0 to 5.
int GetSetProgressTasks::GetCountFilmsBuyedIncIteraton() {
    auto& s = engine::host().store();
    int n = 0;
    for (int film = 0; film <= 4; ++film) n += s.getInt("FilmBuyed" + std::to_string(film), 0) == 1;
    return n;
}

// Each threshold reached adds one, a score equal to it included. Since every threshold is tested
// by itself, the count does not depend on their order.
int GetSetProgressTasks::GetCountAchvmentMashineIncIteration() {
    auto score = engine::host().store().getInt("ScoreGameMashine1", 0);
    int n = 0;
    for (int threshold :
         {AchivmentManager::CountScoreInGameMashine1Inc1, AchivmentManager::CountScoreInGameMashine1Inc2,
          AchivmentManager::CountScoreInGameMashine1Inc3, AchivmentManager::CountScoreInGameMashine1Inc4,
          AchivmentManager::CountScoreInGameMashine1Inc5})
        n += score >= threshold;
    return n;
}
