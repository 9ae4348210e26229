#pragma once
/// The pots game's rules that hold whatever the scene looks like: the tools each level asks for and
/// in which order, the level cycle, the list of prizes and the inventory page a prize opens on.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pots {

/// The ten tools; their object names in the scene are these words.
inline constexpr std::array<std::string_view, 10> toolNames{
    "камушки",           "земля",     "разрыхлитель", "семена",  "лейка",
    "удаление сорняков", "удобрение", "от жуков",     "ножницы", "куркума",
};

/// Levels 0 to 2 grow the plant with tools; level 3 hands out a prize; then the cycle starts again.
inline constexpr int toolLevels = 3;
inline constexpr int prizeLevel = 3;
inline constexpr int maxSteps = 5;

/// The tools of a level's plan, in order; empty for the prize level and any other value.
std::span<const std::string_view> planOf(int level);

/// A stored level outside 0..3 starts the cycle again.
constexpr int validLevel(std::int64_t stored) {
    return stored < 0 || stored > prizeLevel ? 0 : static_cast<int>(stored);
}

// ---- prizes --------------------------------------------------------------------------------------

/// The prize list as stored: "I" before each ItemNumber and one "I" at the end, so that split at
/// "I" entry 0 and the last entry are empty and entries 1 to 89 are the prizes: the prizes that the
/// daily tasks count (`progress::potsPrizes`).
const std::string& prizeList();
inline constexpr int prizeCount = 89;

/// The prize at `index` of the split list; none for an empty entry or an index past the list.
std::optional<int> prizeAt(std::int64_t index);
/// Whether a prize is left at `index` (the stored "GorshocCountitem").
inline bool prizeLeft(std::int64_t index) { return prizeAt(index).has_value(); }

/// The inventory page of an item by its number (0 home ... 4 tent), or none past the tent's.
std::optional<int> inventoryPageOf(int itemNumber);

} // namespace pots
