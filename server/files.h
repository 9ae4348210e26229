#pragma once
// Whole-file reads and writes in the data folder. A write goes to a temporary name, is synced and then
// renamed, so a crash leaves either the old file or the new one.

#include <filesystem>
#include <optional>
#include <string>

namespace server::files {

std::optional<std::string> read(const std::filesystem::path& file);

/// Replaces `file` with `content`; throws std::runtime_error when the disk refuses.
void writeAtomically(const std::filesystem::path& file, const std::string& content);

} // namespace server::files
