/*
 * Answers the pots game's fixed questions from constant tables and from the progress module's
 * prize numbers. Prizes travel through one string: prizeList joins the numbers, split cuts them
 * apart again, and prizeAt turns a single entry back into a number. Both the string and its
 * entries are built once, on first use.
 */
#include "minigames/pots/pots_rules.h"

#include "progress/get_set_progress_tasks.h"

#include <charconv>
#include <vector>

namespace pots {

namespace {

// Level 0 plants a seed, level 1 tends the seedling, level 2 brings the bush into flower.
constexpr std::array<std::string_view, 5> plan0{"камушки", "земля", "разрыхлитель", "семена", "лейка"};
constexpr std::array<std::string_view, 4> plan1{"удаление сорняков", "удобрение", "от жуков", "лейка"};
constexpr std::array<std::string_view, 5> plan2{"удаление сорняков", "ножницы", "куркума", "от жуков",
                                                "лейка"};

// Starts with one empty entry, so n separators give n + 1 entries: "I7I12I" becomes "", "7", "12"
// and "".
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> out{""};
    for (char c : text) {
        if (c == 'I')
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

} // namespace

std::span<const std::string_view> planOf(int level) {
    switch (level) {
    case 0:
        return plan0;
    case 1:
        return plan1;
    case 2:
        return plan2;
    default:
        return {};
    }
}

const std::string& prizeList() {
    static const std::string list = [] {
        std::string out = "I";
        for (int id : progress::potsPrizes()) out += std::to_string(id) + "I";
        return out;
    }();
    return list;
}

std::optional<int> prizeAt(std::int64_t index) {
    static const std::vector<std::string> entries = split(prizeList());
    if (index < 0 || index >= static_cast<std::int64_t>(entries.size())) return std::nullopt;
    const std::string& e = entries[static_cast<std::size_t>(index)];
    int id = 0;
    auto [end, fault] = std::from_chars(e.data(), e.data() + e.size(), id);
    // from_chars stops quietly at the first character that is no digit, so the comparison with the
    // end is what turns down an entry such as "12x".
    if (e.empty() || fault != std::errc() || end != e.data() + e.size()) return std::nullopt;
    return id;
}

std::optional<int> inventoryPageOf(int itemNumber) {
    // Negative numbers need their own test, because -1 / 1000 truncates to 0 and would pass for
    // page 0.
    if (itemNumber < 0 || itemNumber >= 5000) return std::nullopt;
    return itemNumber / 1000;
}

} // namespace pots
