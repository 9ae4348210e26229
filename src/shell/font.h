#pragma once
/// A typeface as the interface knows it: the name that the text rules go by ("Roman", "Arial"), the
/// family the text engine draws with, and how far apart its lines stand.

#include <string>

namespace shell {

struct Font {
    std::string name;   ///< what the size rules look at; empty: no font chosen
    std::string family; ///< a family of the game's font files
    /// Multiplies every line spacing asked of this font, so that a tight spacing such as 0.7 still
    /// keeps its lines apart.
    float lineHeight = 1;

    bool empty() const { return name.empty(); }
    bool operator==(const Font&) const = default;

    /// Latin and Cyrillic: the game's rounded interface face.
    static Font Roman();
    /// The fallback for every other script, used when a scene names no font of its own.
    static Font Arial();
};

} // namespace shell
