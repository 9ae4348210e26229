#pragma once
/// An ItemNumberList, the text form in which every list of items is saved: each entry is the letter
/// "I" followed by an ItemNumber in decimal ("I100I180I220"). Many writers append to these lists by
/// hand, so a reader keeps every entry as it was cut and passes over those that are not numbers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace items {

class ItemList {
public:
    ItemList() = default;
    /// `text` cut at every "I"; the empty entry before a leading "I" and any damaged entry are kept.
    explicit ItemList(std::string_view text);
    /// A list of these numbers, in this order.
    static ItemList of(const std::vector<int>& numbers);

    // Reading
    /// The number an entry holds: plain decimal digits, with a minus sign at most; nothing else.
    static std::optional<int> number(std::string_view entry);
    /// The entries as cut, empty and damaged ones included.
    const std::vector<std::string>& entries() const { return entries_; }
    std::vector<std::string>& entries() { return entries_; }
    /// The numbers, in order; entries that are not numbers are passed over.
    std::vector<int> numbers() const;
    bool contains(int id) const;

    // Writing
    /// "I" followed by each non-empty entry in order: the text that is saved.
    std::string text() const;
    /// "I" followed by the numbers joined with "I"; the letter alone for no numbers.
    static std::string join(const std::vector<int>& numbers);

private:
    std::vector<std::string> entries_;
};

} // namespace items
