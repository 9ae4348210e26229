#pragma once
/// One art file made ready to draw: shared parts inlined, their parameters and the palette's colours
/// filled in, and the sprite settings of its root read (pivot, 9-slice border).

#include <array>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class Palette;
class PartLibrary;

struct ArtSource {
    std::string svg;                            ///< plain SVG, as the renderer reads it
    std::set<std::string> parts;                ///< every part it uses, nested ones too
    std::optional<std::array<float, 2>> pivot;  ///< 0..1 from the bottom left
    std::optional<std::array<float, 4>> border; ///< left, bottom, right, top, in pixels
    std::vector<std::string> warnings;          ///< each names the file
    bool writesBlack = false;                   ///< `#000` or `black` appears (and is among the warnings)

    /// `{"pivot":[x,y],"border":[l,b,r,t],"ppu":100}`, or empty when the file sets neither.
    std::string sidecarJson() const;
};

/// Expands `text`, read from `origin` (the name used in messages). Throws BakeError for bad XML, a
/// missing part or parameter, a cycle of parts, an unknown colour or a bad pivot or border.
ArtSource expandArt(std::string_view text, const std::string& origin, const PartLibrary& parts,
                    const Palette& palette);

} // namespace bake
