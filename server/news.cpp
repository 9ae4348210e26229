/*
 * Maps requested news paths to files below one folder, fills that folder and the settings from
 * shipped content, and derives content types. A lookup judges the text of the path first and the
 * resolved path second. Seeding only fills gaps, so it can run at every start.
 */
#include "news.h"

#include "files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace server {

namespace fs = std::filesystem;

NewsLookup findNewsFile(const fs::path& root, std::string_view relative) {
    const NewsLookup refused{NewsLookup::Outcome::refused, {}};
    const NewsLookup missing{NewsLookup::Outcome::missing, {}};
    if (relative.empty() || relative.front() == '/') return refused;
    // Two dots are refused anywhere in the text, so a name such as "a..b.png" is turned down as
    // well.
    if (relative.find("..") != std::string_view::npos || relative.find('\\') != std::string_view::npos)
        return refused;
    if (std::any_of(relative.begin(), relative.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return refused;
    std::error_code ec;
    fs::path base = fs::canonical(root, ec);
    if (ec) return missing;
    // weakly_canonical follows links in the part that exists and accepts a tail that does not, so
    // an absent file reaches the "missing" answer below instead of an error.
    fs::path wanted = fs::weakly_canonical(base / fs::path(relative), ec);
    if (ec) return missing;
    // Whatever the text said, the file must lie below the folder once links are followed.
    auto [b, w] = std::mismatch(base.begin(), base.end(), wanted.begin(), wanted.end());
    // The comparison goes by path component. With base /d/news, /d/news/a.png uses up the base and
    // leaves a.png, while /d/newsold/a.png already differs at "newsold", where a text prefix would
    // have matched. If nothing is left of the wanted path, it is the folder itself.
    if (b != base.end() || w == wanted.end()) return refused;
    if (!fs::is_regular_file(wanted, ec)) return missing;
    return NewsLookup{NewsLookup::Outcome::found, wanted};
}

void seedNews(const fs::path& seed, const fs::path& newsFolder, const fs::path& config) {
    std::error_code ec;
    if (!fs::is_directory(seed, ec)) return;
    for (const auto& entry : fs::directory_iterator(seed, ec)) {
        // permanent.json is no news file; it goes into the settings below. Subfolders are not
        // copied.
        if (!entry.is_regular_file() || entry.path().filename() == "permanent.json") continue;
        fs::path target = newsFolder / entry.path().filename();
        if (fs::exists(target, ec)) continue;
        if (auto bytes = files::read(entry.path())) files::writeAtomically(target, *bytes);
    }
    auto page = files::read(seed / "permanent.json");
    if (!page || !nlohmann::json::accept(*page)) return;
    auto text = files::read(config);
    auto settings =
        text ? nlohmann::ordered_json::parse(*text, nullptr, false) : nlohmann::ordered_json::object();
    // A config file that does not parse is left untouched here, and so is a "Permanent" member of
    // whatever type.
    if (!settings.is_object() || settings.contains("Permanent")) return;
    // The page is a setting of text, as a remote configuration holds it.
    settings["Permanent"] = nlohmann::json::parse(*page).dump();
    files::writeAtomically(config, settings.dump(2) + "\n");
}

std::string contentTypeOf(const fs::path& file) {
    static const std::map<std::string, std::string> types = {
        {".html", "text/html; charset=utf-8"},
        {".htm", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".json", "application/json"},
        {".txt", "text/plain; charset=utf-8"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".webp", "image/webp"},
        {".gif", "image/gif"},
        {".svg", "image/svg+xml"},
        {".ogg", "audio/ogg"},
        {".mp4", "video/mp4"},
    };
    // The extension starts at the last dot, so "x.min.PNG" is looked up as ".png". A name without
    // one gives an empty text and falls through to the binary type.
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = types.find(ext);
    return it == types.end() ? "application/octet-stream" : it->second;
}

} // namespace server
