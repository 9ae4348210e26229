#include "news.h"

#include <algorithm>
#include <map>

namespace server {

namespace fs = std::filesystem;

NewsLookup findNewsFile(const fs::path& root, std::string_view relative) {
    const NewsLookup refused{NewsLookup::Outcome::refused, {}};
    const NewsLookup missing{NewsLookup::Outcome::missing, {}};
    if (relative.empty() || relative.front() == '/') return refused;
    if (relative.find("..") != std::string_view::npos || relative.find('\\') != std::string_view::npos)
        return refused;
    if (std::any_of(relative.begin(), relative.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
        return refused;
    std::error_code ec;
    fs::path base = fs::canonical(root, ec);
    if (ec) return missing;
    fs::path wanted = fs::weakly_canonical(base / fs::path(relative), ec);
    if (ec) return missing;
    // Whatever the text said, the file must lie below the folder once links are followed.
    auto [b, w] = std::mismatch(base.begin(), base.end(), wanted.begin(), wanted.end());
    if (b != base.end() || w == wanted.end()) return refused;
    if (!fs::is_regular_file(wanted, ec)) return missing;
    return NewsLookup{NewsLookup::Outcome::found, wanted};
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
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = types.find(ext);
    return it == types.end() ? "application/octet-stream" : it->second;
}

} // namespace server
