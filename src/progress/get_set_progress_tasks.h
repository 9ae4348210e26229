#pragma once
/// GetSetProgressTasks: how far the player has got with everything a daily task can ask for. Seven
/// play counters are kept in the store and raised by their activities; everything else is counted on
/// demand from what the player owns (the owned list's item categories, the clothes, the seedling
/// pots, the films, the pots game's prizes, the arcade's score tiers). Nothing is cached and no
/// counter is ever lowered: the tasks compare with baselines of their own.

#include <array>
#include <span>
#include <string_view>

namespace progress {

/// The play counters that their activities raise by one.
enum class PlayCounter {
    Lake,        ///< the lake game's doubled catch was taken
    MadeCofe,    ///< the coffee machine's doubled payout was taken
    Coctail,     ///< any payout of the blender game
    GrowFlowers, ///< the pots game's doubled payout was taken
    BouquetSold, ///< a five-flower bouquet filled a customer's order
    FilmShown,   ///< a film was started in the cinema
    ArcadePlay,  ///< the arcade machine started a game
};
inline constexpr int playCounterCount = 7;
/// The stored key of a play counter ("CountLakeIncIteration", ...).
std::string_view playCounterKey(PlayCounter counter);
int playCount(PlayCounter counter);
void raise(PlayCounter counter);

/// The item categories that tasks count in the owned list, in the order of `categories()`.
enum class Category {
    Achievement,
    FlowersGard,
    FlowersHome,
    FlowersCafe,
    DecorationGard,
    DecorationHome,
    RugsCafe,
    TablesCafe,
    FlowersStore,
    UnicHome,
    DecorationsStore,
    DecorationsCafe,
    DecorationsTent,
    FlowersTent,
    RugsTent,
    RugsStore,
    Cashbox,
    BarItems,
    TreeHome,
    SuspendedDecor,
    TentInTent,
    CafeBack,
    GardFertizen,
    TentFurniture,
    FlashLightHome,
    GerderobGard,
    PillowsRestroom,
};
inline constexpr int categoryCount = 27;

struct CategoryInfo {
    int location; ///< ItemLocation of the members; -1 for all locations
    std::span<const int> items;
};
const CategoryInfo& category(Category c);

/// Entries of `ownedList` (an ItemNumberList, "I" before each number) that are members of `c`; an
/// item listed twice counts twice, and only exact decimal entries match.
int countIn(Category c, std::string_view ownedList);
/// The same in the stored owned list.
int count(Category c);

/// The pots game's prize list, and how many of its prizes are owned (each prize once).
std::span<const int> potsPrizes();
int potsPrizesOwned(std::string_view ownedList);

/// Parts of a comma-separated text, empty ones kept; an empty text counts as one part.
int clothesCount(std::string_view clothesList);

} // namespace progress

/// The operations by the names the rest of the game calls them.
class GetSetProgressTasks {
public:
    using P = progress::PlayCounter;
    using C = progress::Category;

    // Raising the play counters
    static void SetCountLakeIncIteration() { progress::raise(P::Lake); }
    static void SetCountMadeCofeIncIteration() { progress::raise(P::MadeCofe); }
    static void SetCountCoctailIncIteration() { progress::raise(P::Coctail); }
    static void SetCountGrowFlowersIncIteration() { progress::raise(P::GrowFlowers); }
    static void SetCountCustomersFlowersWasSell() { progress::raise(P::BouquetSold); }
    static void SetCountFilmsWasPlayed() { progress::raise(P::FilmShown); }

    // Reading them
    static int GetCountLakeIncIteration() { return progress::playCount(P::Lake); }
    static int GetCountMadeCofeIncIteration() { return progress::playCount(P::MadeCofe); }
    static int GetCountCoctailIncIteration() { return progress::playCount(P::Coctail); }
    static int GetCountGrowFlowersIncIteration() { return progress::playCount(P::GrowFlowers); }
    static int GetCountCustomersFlowersWasSell() { return progress::playCount(P::BouquetSold); }
    static int GetCountFilmsWasPlayed() { return progress::playCount(P::FilmShown); }

    // Counted from the owned list
    static int GetCountItemAchvmentIncIteration() { return GetAllCountAchivement(); }
    static int GetCountFlowersGardWasBuyedIncIteration() { return progress::count(C::FlowersGard); }
    static int GetCountFlowersHomeWasBuyedIncIteration() { return progress::count(C::FlowersHome); }
    static int GetCountFlowersCafeWasBuyedIncIteration() { return progress::count(C::FlowersCafe); }
    static int GetCountDecorationGardWasBuyedIncIteration() { return progress::count(C::DecorationGard); }
    static int GetCountDecorationHomeWasBuyedIncIteration() { return progress::count(C::DecorationHome); }
    static int GetCountRugsCafeWasBuyedIncIteration() { return progress::count(C::RugsCafe); }
    static int GetCountTablesCafeWasBuyedIncIteraton() { return progress::count(C::TablesCafe); }
    static int GetCountFlowersStoreWasBuyedIncIteraton() { return progress::count(C::FlowersStore); }
    static int GetCountUnicHomeWasBuyedIncIteraton() { return progress::count(C::UnicHome); }
    static int GetCountDecorationsStoreWasBuyedIncIteraton() { return progress::count(C::DecorationsStore); }
    static int GetCountDecorationsCafeWasBuyedIncIteraton() { return progress::count(C::DecorationsCafe); }
    static int GetCountDecorationsTentWasBuyedIncIteraton() { return progress::count(C::DecorationsTent); }
    static int GetCountFlowersTentWasBuyedIncIteraton() { return progress::count(C::FlowersTent); }
    static int GetCountRugsTentWasBuyedIncIteraton() { return progress::count(C::RugsTent); }
    static int GetCountRugsStoreWasBuyedIncIteraton() { return progress::count(C::RugsStore); }
    static int GetCountCashboxItemsWasBuyedIncIteraton() { return progress::count(C::Cashbox); }
    static int GetCountBarItemsWasBuyedIncIteraton() { return progress::count(C::BarItems); }
    static int GetCountTreeHomeItemsWasBuyedIncIteraton() { return progress::count(C::TreeHome); }
    static int GetCountSuspendedDecorItemsWasBuyedIncIteraton() { return progress::count(C::SuspendedDecor); }
    static int GetCountTentInTentItemsWasBuyedIncIteraton() { return progress::count(C::TentInTent); }
    static int GetCountCafeBackItemsWasBuyedIncIteraton() { return progress::count(C::CafeBack); }
    static int GetCountGardFertizenItemsWasBuyedIncIteraton() { return progress::count(C::GardFertizen); }
    static int GetCountTentFurnitureItemsWasBuyedIncIteraton() { return progress::count(C::TentFurniture); }
    static int GetCountFlashLightHomeItemsWasBuyedIncIteraton() { return progress::count(C::FlashLightHome); }
    static int GetCountGerderobGardItemsWasBuyedIncIteraton() { return progress::count(C::GerderobGard); }
    static int GetCountPillowsRestroomItemsWasBuyedIncIteraton() {
        return progress::count(C::PillowsRestroom);
    }

    // Counted from other keys
    /// The pots game's prizes owned, each once.
    static int GetCountGrowFlowersWasDoneIncIteration() { return GetAllCountGrowFlowersWasDone(); }
    /// The bought clothes: the parts of "ClothesBuyed".
    static int GetCountItemCharacterWasBuyedIncIteraton();
    /// The seedling pots bought ("MiniGorshki1" to "MiniGorshki12").
    static int GetCountGorshockWasBuyedIncIteraton();
    /// The films bought ("FilmBuyed0" to "FilmBuyed4" equal to 1).
    static int GetCountFilmsBuyedIncIteraton();
    /// The arcade's score tiers that the best score "ScoreGameMashine1" has reached, 0 to 5.
    static int GetCountAchvmentMashineIncIteration();

    // The counts computed afresh, behind the reads above
    /// The achievements' reward items in the owned list.
    static int GetAllCountAchivement() { return progress::count(C::Achievement); }
    static int GetAllCountGrowFlowersWasDone();
};
