#pragma once
/// A contact sheet: every picture of an art folder in a grid on paper, with its name and size under
/// it, so a location's items can be looked at side by side.

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct SheetOptions {
    std::filesystem::path folder;  ///< the pictures (and its subfolders), or one picture
    std::filesystem::path artRoot; ///< empty: the nearest folder above `folder` holding `_shared/`
    std::filesystem::path output;  ///< a PNG
    int jobs = 0;                  ///< threads; 0 is one a core
    int columns = 0;               ///< 0 chooses from the number of pictures
    double zoom = 1;               ///< pictures are drawn this much larger, as far as their cell allows
};

struct SheetSummary {
    int pictures = 0;
    std::vector<std::string> errors; ///< pictures that could not be drawn, naming them
    std::vector<std::string> warnings;
};

/// Draws the sheet; pictures that fail get an empty cell and an error. Throws BakeError when there is
/// no art root, no palette or the sheet cannot be written.
SheetSummary makeContactSheet(const SheetOptions& options);

} // namespace bake
