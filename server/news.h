#pragma once
// The news page's files, served from the news folder and from nowhere else.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// Where a request for the news file `relative` leads.
struct NewsLookup {
    enum class Outcome { found, missing, refused } outcome;
    std::filesystem::path file; ///< when found
};

/// Refuses a path that is empty or absolute, holds "..", a backslash or a control character, or leads
/// outside `root` (through a link, say); a path that is fine but names no file is missing.
NewsLookup findNewsFile(const std::filesystem::path& root, std::string_view relative);

/// Fills a fresh data folder with the news page the server ships (`seed`, beside the program): every
/// file the news folder lacks is copied in, and the page text (seed/permanent.json) becomes the
/// "Permanent" setting of `config` when that has none. Nothing that is there already is touched.
void seedNews(const std::filesystem::path& seed, const std::filesystem::path& newsFolder,
              const std::filesystem::path& config);

/// The content type for a file, by its extension.
std::string contentTypeOf(const std::filesystem::path& file);

} // namespace server
