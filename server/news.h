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

/// The content type for a file, by its extension.
std::string contentTypeOf(const std::filesystem::path& file);

} // namespace server
