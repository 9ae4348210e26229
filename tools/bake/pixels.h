#pragma once
/// A picture in memory as RGBA bytes, rows top first, and what the baker does to one: drawing an SVG
/// into it, turning premultiplied colour into straight colour with bled edges, halving, saving as PNG.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; ///< 4 bytes a pixel
    bool premultiplied = true;

    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

// Drawing
/// Draws plain SVG text at 1 unit to `scale` pixels; the size is the view box's (or width and height).
/// `base` resolves relative links. Throws BakeError naming `origin` if librsvg refuses it.
Pixels renderSvg(const std::string& svg, const std::string& origin, double scale = 1.0,
                 const std::filesystem::path& base = {});

// Preparing for the game
/// Premultiplied to straight colour; then every pixel whose alpha is below `visibleAlpha` takes the
/// colour of its nearest visible neighbours, so filtering never blends in a dark fringe.
void toStraightBled(Pixels& image, int visibleAlpha = 8);
/// A premultiplied picture at half size (odd sizes round up), each pixel the mean of up to 2 × 2.
Pixels halve(const Pixels& image);
/// How many visible pixels are pure black (or nearly: every channel below 8).
std::size_t countBlack(const Pixels& image);

// Files
/// Writes straight RGBA as an 8-bit PNG; throws BakeError on failure.
void writePng(const Pixels& image, const std::filesystem::path& file);

} // namespace bake
