#pragma once
/// The game's folders and the file operations it needs: the read-only data that ships beside the
/// program, the persistent folder for saves and downloads, and writes that a crash cannot half-finish.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Files {
public:
    Files() = delete;
    using Path = std::filesystem::path;

    // Folders
    /// The game's read-only data: `data` beside the running program, unless overridden.
    static Path dataFolder();
    static void setDataFolder(Path folder); ///< an empty path returns to the default
    /// Saves and downloads: `$XDG_DATA_HOME/fernwick-tavi`, else `~/.local/share/fernwick-tavi`,
    /// unless overridden (the playtest driver's `--home`). Not created here.
    static Path persistentFolder();
    static void setPersistentFolder(Path folder); ///< an empty path returns to the default
    /// The folder of the running program, from /proc/self/exe.
    static Path programFolder();

    // Reading
    static std::optional<std::string> readText(const Path& path);
    static std::optional<std::vector<std::uint8_t>> readBytes(const Path& path);

    // Writing
    /// Writes to a temporary name beside `path`, syncs it, renames it over `path` and syncs the
    /// folder: afterwards `path` holds either the old contents or all of the new. Creates missing
    /// folders. False (and a log line) when it cannot.
    static bool writeAtomic(const Path& path, std::span<const std::uint8_t> bytes);
    static bool writeAtomic(const Path& path, std::string_view text);
    /// Flushes a file or folder to the disk.
    static bool sync(const Path& path);

    // Folders and names
    static bool exists(const Path& path);
    /// Removes a file or an empty folder; true when it is gone afterwards.
    static bool remove(const Path& path);
    /// The names (not paths) in a folder, sorted; empty when it cannot be read.
    static std::vector<std::string> list(const Path& folder);
    /// `folder/name` for a plain file name that came from outside; nullopt for an empty name, ".",
    /// "..", an absolute name, or one that holds a separator or a control character.
    static std::optional<Path> safeJoin(const Path& folder, std::string_view name);
};

} // namespace platform
