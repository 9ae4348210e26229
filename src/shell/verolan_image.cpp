/*
 * Parses four whole numbers from text and assigns them together at the end, so a failure part-way
 * leaves the old colour.
 */
#include "shell/verolan_image.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

void VerolanImage::SetColor(std::string_view split) {
    std::array<int, 4> parts{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        std::size_t end = split.find(',', at);
        if (end == std::string_view::npos) end = split.size();
        std::string_view part = split.substr(at, end - at);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        // The parser stops at the first character that is not part of a number, so the end check
        // is what rejects "12x".
        if (part.empty() || ec != std::errc() || ptr != part.data() + part.size())
            throw std::invalid_argument("not a colour: '" + std::string(split) + "'");
        at = end + 1;
        // Text such as "255,128" ends too early and fails here, before the next cut would start
        // past its end.
        if (i + 1 < parts.size() && end == split.size())
            throw std::invalid_argument("not a colour: '" + std::string(split) + "'");
    }
    color = {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, parts[3] / 255.0f};
}
