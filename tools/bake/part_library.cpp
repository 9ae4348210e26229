/*
 * Reads SVG files into named parts, splitting each into the root attributes that affect drawing
 * and the content between the root tags. Loading a folder goes through add for each file and turns
 * a BakeError into a part that carries the message, so one bad drawing does not stop the load.
 * Fill the library before sharing it: add changes the map without a lock, while find only reads
 * it.
 */
#include "bake/part_library.h"

#include "bake/bake_error.h"
#include "bake/markup.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

namespace bake {

namespace {

/// Root attributes that describe the file rather than how its shapes are drawn.
bool isDocumentAttribute(const std::string& key) {
    return key == "xmlns" || key.starts_with("xmlns:") || key == "viewBox" || key == "width" ||
           key == "height" || key == "version" || key == "id" || key == "x" || key == "y" ||
           key.starts_with("data-");
}

// Collects the text between `{$` and the first `|` or `}`, so `{$tint|red}` and `{$tint}` both
// give `tint`, listed once.
std::set<std::string> findParameters(std::string_view body) {
    std::set<std::string> names;
    std::size_t pos = 0;
    while ((pos = body.find("{$", pos)) != std::string_view::npos) {
        std::size_t end = pos + 2;
        while (end < body.size() && body[end] != '|' && body[end] != '}') ++end;
        names.emplace(body.substr(pos + 2, end - pos - 2));
        pos = end;
    }
    return names;
}

} // namespace

PartLibrary PartLibrary::loadArt(const std::filesystem::path& artRoot) {
    PartLibrary library = loadFolder(artRoot / "_shared" / "parts");
    PartLibrary visitors = loadFolder(artRoot / "characters", "characters/");
    // Merge keeps the existing entry when names clash, but a file stem holds no slash, so a shared
    // part cannot equal a `characters/` name.
    library.parts_.merge(visitors.parts_);
    return library;
}

PartLibrary PartLibrary::loadFolder(const std::filesystem::path& folder, const std::string& prefix) {
    PartLibrary library;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return library;
    // Looks only at files directly in the folder, not in its subfolders.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string name = prefix + entry.path().stem().string();
        try {
            library.add(name, text.str(), entry.path());
        } catch (const BakeError& e) {
            Part broken;
            broken.name = name;
            broken.file = entry.path();
            broken.error = e.what();
            library.parts_.insert_or_assign(name, std::move(broken));
        }
    }
    return library;
}

void PartLibrary::add(std::string name, std::string_view text, std::filesystem::path file) {
    // Built before `file` is moved into the part below; a part added without a file is reported as
    // `part:NAME`.
    std::string origin = file.empty() ? "part:" + name : file.string();
    checkWellFormed(text, origin);
    std::string clean = stripComments(text);
    auto root = findTag(clean, "svg");
    // Searching from the back finds the root's own closing tag, so a nested `<svg>` stays whole
    // inside the body.
    std::size_t close = clean.rfind("</svg>");
    if (!root || root->selfClosing || close == std::string::npos || close < root->end)
        throw BakeError(fmt::format("{}: a part must be an <svg> with content", origin));
    Part part;
    part.name = name;
    part.file = std::move(file);
    // Values are still XML-escaped, so they go back between quotes without being escaped again.
    for (const auto& [key, value] : root->attributes)
        if (!isDocumentAttribute(key)) part.rootAttributes += fmt::format(" {}=\"{}\"", key, value);
    part.body = clean.substr(root->end, close - root->end);
    part.parameters = findParameters(part.body);
    // Adding a name a second time replaces the earlier part.
    parts_.insert_or_assign(std::move(name), std::move(part));
}

const Part* PartLibrary::find(std::string_view name) const {
    auto it = parts_.find(name);
    return it == parts_.end() ? nullptr : &it->second;
}

} // namespace bake
