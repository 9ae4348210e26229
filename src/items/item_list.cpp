/*
 * Converts between the saved text and a vector of string entries; only `number` decides whether an
 * entry is a number, for `numbers` and `contains` alike, so a damaged entry survives being read
 * and written back by `text`.
 */
#include "items/item_list.h"

#include <algorithm>
#include <charconv>

namespace items {

// "I100I180" becomes "", "100" and "180"; an empty text still gives one empty entry.
ItemList::ItemList(std::string_view text) {
    std::size_t from = 0;
    while (true) {
        std::size_t to = text.find('I', from);
        entries_.emplace_back(
            text.substr(from, to == std::string_view::npos ? std::string_view::npos : to - from));
        if (to == std::string_view::npos) break;
        from = to + 1;
    }
}

ItemList ItemList::of(const std::vector<int>& numbers) {
    ItemList list;
    // Matches the empty entry that a text with a leading "I" leaves when cut, so entry counts
    // agree.
    list.entries_.emplace_back();
    for (int n : numbers) list.entries_.push_back(std::to_string(n));
    return list;
}

std::optional<int> ItemList::number(std::string_view entry) {
    int n = 0;
    const char* end = entry.data() + entry.size();
    auto [at, fault] = std::from_chars(entry.data(), end, n);
    // The `at != end` test refuses "12x", where the parse stops at the x; a number too large for
    // int sets `fault`.
    if (entry.empty() || fault != std::errc() || at != end) return std::nullopt;
    return n;
}

std::vector<int> ItemList::numbers() const {
    std::vector<int> out;
    for (const auto& e : entries_)
        if (auto n = number(e)) out.push_back(*n);
    return out;
}

bool ItemList::contains(int id) const {
    return std::ranges::any_of(entries_, [id](const std::string& e) { return number(e) == id; });
}

std::string ItemList::text() const {
    std::string out;
    for (const auto& e : entries_)
        if (!e.empty()) out += "I" + e;
    return out;
}

std::string ItemList::join(const std::vector<int>& numbers) {
    std::string out = "I";
    for (std::size_t k = 0; k < numbers.size(); ++k) out += (k ? "I" : "") + std::to_string(numbers[k]);
    return out;
}

} // namespace items
