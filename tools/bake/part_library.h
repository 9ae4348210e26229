#pragma once
/// The shared parts that art sources include with `<use href="part:NAME"/>`: every
/// `_shared/parts/NAME.svg`, and every visitor drawing `characters/NAME.svg` as `characters/NAME` (so a
/// scene can show a visitor as it stands in its location), read once before baking starts so that
/// workers share it unlocked.

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace bake {

/// One part: its file, the presentation attributes of its root and what it draws.
struct Part {
    std::string name;
    std::filesystem::path file;
    std::string rootAttributes;       ///< e.g. ` stroke-linejoin="round"`, written before `>`
    std::string body;                 ///< the content of its root `<svg>`, comments removed
    std::set<std::string> parameters; ///< names written `{$name}` or `{$name|default}` in the body
    std::string error;                ///< why the part cannot be used, if it cannot: fails its users only
};

class PartLibrary {
public:
    // Loading
    /// Reads every SVG in `folder` (none if it does not exist); a broken part is kept with its error.
    static PartLibrary loadFolder(const std::filesystem::path& folder, const std::string& prefix = {});
    /// The parts of an art tree: its shared parts and its visitors.
    static PartLibrary loadArt(const std::filesystem::path& artRoot);
    /// Adds one part from its text; throws BakeError if it is not a usable part.
    void add(std::string name, std::string_view text, std::filesystem::path file = {});

    // Looking up
    const Part* find(std::string_view name) const;

private:
    std::map<std::string, Part, std::less<>> parts_;
};

} // namespace bake
