#pragma once
/// The game's named colours, read from palette.json, and their substitution into art sources, where
/// they are written `{leaf-shade}` or `var(--leaf-shade)`.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace bake {

class Palette {
public:
    // Loading
    /// Reads a flat JSON object of names to `#rrggbb` (or `#rgb`); throws BakeError if malformed.
    static Palette load(const std::filesystem::path& file);
    static Palette parse(std::string_view json, const std::string& origin);

    // Looking up
    /// The colour's value, or null for an unknown name.
    const std::string* find(std::string_view name) const;
    bool empty() const { return colours_.empty(); }

    // Substitution
    /// Replaces every `{name}` and `var(--name)` in `text`. Unknown names throw a BakeError that names
    /// `origin` and each unknown colour.
    std::string substitute(std::string_view text, const std::string& origin) const;

private:
    std::map<std::string, std::string, std::less<>> colours_;
};

/// A colour name as written in a source: lower-case letters, digits and dashes, starting with a letter.
bool isColourName(std::string_view name);

} // namespace bake
