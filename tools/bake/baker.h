#pragma once
/// Bakes an art tree: every SVG under the art folder becomes a straight-alpha PNG with half and quarter
/// size mip levels (`name@2.png`, `name@4.png`) and, when it sets a pivot or border, `name.json`.
/// Work is spread over threads, and a file whose expanded source is unchanged since the last bake is
/// skipped (a manifest of content hashes lives in the output folder).

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct BakeOptions {
    std::filesystem::path artRoot; ///< holds `_shared/palette.json` and `_shared/parts/`
    std::filesystem::path outRoot; ///< mirrors the art folder's layout
    int jobs = 0;                  ///< threads; 0 is one a core
};

struct BakeSummary {
    int baked = 0;
    int unchanged = 0;
    int failed = 0;
    int removed = 0;                   ///< outputs of sources that are gone
    std::vector<std::string> errors;   ///< one a failed file, naming it
    std::vector<std::string> warnings; ///< each naming its file

    /// `baked 12, unchanged 340, failed 0`
    std::string line() const;
};

// Finding sources
/// Every SVG under `folder`, sorted, leaving out folders whose names start with `_` or `.`.
std::vector<std::filesystem::path> findArt(const std::filesystem::path& folder);
/// The art root above `path`: the nearest folder holding `_shared/`, or nothing.
std::filesystem::path findArtRoot(const std::filesystem::path& path);

// Baking
/// Bakes every file it can; a failure in one does not stop the others. Throws BakeError only when
/// nothing can be baked (no palette, no art folder).
BakeSummary bakeTree(const BakeOptions& options);

} // namespace bake
