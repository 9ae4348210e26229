#pragma once
/// Just enough reading of SVG text to rewrite it: finding start tags, their attributes, comments, and
/// checking that a file is well-formed XML.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

/// A start tag found in a text: where it is, its name and its attributes as written.
struct Tag {
    std::size_t begin = 0; ///< offset of '<'
    std::size_t end = 0;   ///< offset just after '>'
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes; ///< values still XML-escaped
    bool selfClosing = false;

    const std::string* attribute(std::string_view key) const;
};

/// The next start tag called `name` at or after `from` (not inside a comment), or nothing.
std::optional<Tag> findTag(std::string_view text, std::string_view name, std::size_t from = 0);

/// The text without its `<!-- -->` comments.
std::string stripComments(std::string_view text);

/// Throws a BakeError "origin: bad XML: where and why" when `text` is not well-formed XML.
void checkWellFormed(std::string_view text, const std::string& origin);

/// Numbers separated by blanks or commas, read the same in every locale; nothing if any is not a number.
std::optional<std::vector<float>> parseNumbers(std::string_view text);

} // namespace bake
