/*
 * Loads named colours from JSON and writes them into art text. Loading checks each name and value
 * before storing it, so a Palette filled by parse holds only well-formed entries. Substitution
 * scans the text once, copying whatever is not a colour reference, and raises unknown names
 * together at the end rather than at the first one.
 */
#include "bake/palette.h"

#include "bake/bake_error.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>

namespace bake {

namespace {

// Accepts `#rgb` (4 characters) and `#rrggbb` (7), with hex digits in either case; the value is
// later stored as written, not widened or lower-cased.
bool isHexColour(const std::string& value) {
    if (value.size() != 4 && value.size() != 7) return false;
    if (value[0] != '#') return false;
    for (std::size_t i = 1; i < value.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return false;
    return true;
}

bool isNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; }

} // namespace

bool isColourName(std::string_view name) {
    if (name.empty() || name[0] < 'a' || name[0] > 'z') return false;
    for (char c : name)
        if (!isNameChar(c)) return false;
    return true;
}

Palette Palette::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw BakeError(fmt::format("{}: cannot read the palette", file.string()));
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), file.string());
}

Palette Palette::parse(std::string_view json, const std::string& origin) {
    // The false argument makes a syntax error come back as a discarded value instead of a json
    // exception, so callers have only BakeError to handle.
    nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object())
        throw BakeError(fmt::format("{}: the palette is not a JSON object", origin));
    Palette palette;
    for (auto& [name, value] : doc.items()) {
        if (!isColourName(name))
            throw BakeError(fmt::format("{}: '{}' is not a colour name (a-z, 0-9, -)", origin, name));
        if (!value.is_string() || !isHexColour(value.get<std::string>()))
            throw BakeError(fmt::format("{}: colour '{}' is not written #rrggbb", origin, name));
        palette.colours_.emplace(name, value.get<std::string>());
    }
    return palette;
}

const std::string* Palette::find(std::string_view name) const {
    auto it = colours_.find(name);
    return it == colours_.end() ? nullptr : &it->second;
}

std::string Palette::substitute(std::string_view text, const std::string& origin) const {
    static constexpr std::string_view cssVar = "var(--";
    std::string out;
    out.reserve(text.size());
    // A set, so a name used many times is reported once and the list comes out in alphabetical
    // order.
    std::set<std::string, std::less<>> unknown;
    std::size_t i = 0;
    while (i < text.size()) {
        // `{name}` and `var(--name)` name a palette colour the same way; only their brackets differ.
        auto substitute = [&](std::size_t start, char close) {
            std::size_t end = start;
            while (end < text.size() && isNameChar(text[end])) ++end;
            std::string_view name = text.substr(start, end - start);
            // Returning false leaves `i` alone and the brace is copied as plain text: `{fill:red}`
            // stops at the colon, and `{$tint}` stops at the dollar sign, so part parameters pass
            // through untouched.
            if (end >= text.size() || text[end] != close || !isColourName(name)) return false;
            if (const std::string* value = find(name))
                out += *value;
            else
                unknown.emplace(name);
            // Continues after the closing bracket, so an inserted value is not scanned again.
            i = end + 1;
            return true;
        };
        if (text[i] == '{' && substitute(i + 1, '}')) continue;
        if (text.compare(i, cssVar.size(), cssVar) == 0 && substitute(i + cssVar.size(), ')')) continue;
        out += text[i++];
    }
    if (!unknown.empty()) {
        std::string names;
        for (const auto& name : unknown) names += (names.empty() ? "'" : ", '") + name + "'";
        throw BakeError(fmt::format("{}: unknown colour {} (not in the palette)", origin, names));
    }
    return out;
}

} // namespace bake
