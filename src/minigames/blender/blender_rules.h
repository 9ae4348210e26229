#pragma once
/// The blender game's rules, apart from any scene: the fifteen drinks and the base each needs, the draw
/// of the next drink, what a poured liquid makes of the blender's base, whether a blend is the drink,
/// and how the balance marker is rated and turned into stars and coins.
///
/// Ingredients are numbered 1 to 7 for the berries, 8 matcha, 9 milk, 10 yogurt and 11 ice; on the card
/// and in the blender they are named "1" to "7", "matcha", "milk", "yogurt" and "ice".

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Random;
}

namespace blender {

inline constexpr int recipeCount = 15;
inline constexpr int drinksPerPlay = 5;
inline constexpr int historySize = 4;
inline constexpr int berryCount = 7;
inline constexpr int matcha = 8, milk = 9, yogurt = 10, ice = 11;

/// The drinks' ingredients in card order, two to four each.
const std::vector<int>& recipe(int index);

/// An ingredient's object name; "" for an unknown number.
std::string nameOf(int ingredient);
/// The number of an ingredient's name (a base liquid or a berry number); nullopt for other words.
std::optional<int> numberOf(std::string_view name);

/// What the blender holds before any berry goes in.
enum class Base { Empty, Milk, Yogurt, Ice, MilkIce, MilkYogurt, YogurtIce, MilkMatcha, MilkMatchaIce };

/// The state's key as the game stores and compares it ("milkice"; "" for empty).
std::string_view keyOf(Base base);
/// The liquids the state reports to the card, in order.
std::vector<int> liquidsOf(Base base);
/// A state that takes no further liquid.
bool isFinal(Base base);
/// What pouring `piece` ("milk", "yogurt", "ice", "matcha") on `base` gives; nullopt: refused.
std::optional<Base> pour(Base base, std::string_view piece);

/// The base that drink `index` asks for before its berries (its key, as `keyOf`), read off the first
/// three rows of its card.
std::string neededBase(int index);
/// Whether drink `index` takes berries once its base is in.
bool takesBerries(int index);

/// The unlocked drinks read from their comma-separated list; unreadable entries are skipped, and a
/// list with none left is the first five.
std::vector<int> unlockedFrom(std::string_view list);
/// The next drink: drawn evenly from `unlocked` (a drink listed twice is twice as likely), never one
/// of the last four `history` while at least five different drinks are unlocked.
int drawRecipe(const std::vector<int>& unlocked, const std::array<int, historySize>& history,
               engine::Random& random);

/// Whether the ingredients poured (`blend`, in any order) are exactly drink `index`'s, each as often.
bool blendMatches(std::vector<int> blend, int index);

// ---- the balance ----------------------------------------------------------------------------------

/// The zone edges, left to right: the outer edge of rating 1, then 2, 3 and 4, the edges of the
/// centre (rating 5), then 4, 3, 2 and 1 on the right.
struct BalanceBar {
    float centre = -3;
    std::array<float, 5> halfWidths{0.4f, 0.9f, 1.6f, 2.6f, 4.5f}; ///< ratings 5 down to 1

    float left() const { return centre - halfWidths.back(); }
    float right() const { return centre + halfWidths.back(); }
    /// The rating of a marker at `x`, 5 in the centre to 1 at the ends; nullopt beyond the ends.
    std::optional<int> rating(float x) const;
};

/// The drift that starts at `force`: back to the middle from near either end, else a small random one.
float driftStart(float force, engine::Random& random);

/// Stars of a drink from its samples (each 1 to 5): 2 to 5.
int starsOf(float sum, int samples);
/// Coins of a drink with `stars`.
inline int coinsOf(int stars) { return stars + 15; }

} // namespace blender
