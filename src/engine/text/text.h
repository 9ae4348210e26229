#pragma once
/// Shaped text: Pango lays out a run of text in the game's fonts (with fallback for every script) and
/// the result is kept as a texture, ready to draw. Results are cached by their request.

#include "engine/render/texture.h"

#include <memory>
#include <string>

namespace engine::text {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct Style {
    std::string family = "Comfortaa"; ///< the game's interface face; other scripts fall back
    bool bold = true;
    float size = 36; ///< line height in canvas units (or art pixels for world text)
    HAlign align = HAlign::Center;
    float lineSpacing = 1; ///< multiplies the natural line distance
    bool wrap = true;      ///< break lines at `maxWidth`
    bool operator==(const Style&) const = default;
};

/// A laid-out block: its texture is white with alpha, tinted when drawn.
struct Block {
    render::TexturePtr texture; ///< null for empty text
    Vec2 size;                  ///< in the units of the request (not pixels)
    int lines = 0;
    bool overflowsWidth = false; ///< a single word wider than maxWidth
};

/// Lays out `utf8` in `style` within `maxWidth` units (0: no limit). `pixelsPerUnit` is the scale at
/// which it will appear on the window, so that the texture is sharp there.
std::shared_ptr<const Block> layout(const std::string& utf8, const Style& style, float maxWidth,
                                    float pixelsPerUnit);

/// Only the size of the same layout (no texture made): for best fit and layouts.
Vec2 measure(const std::string& utf8, const Style& style, float maxWidth, int* lines = nullptr);

/// The largest size between `minSize` and `maxSize` at which the text fits `box` (whole units).
float bestFit(const std::string& utf8, Style style, Vec2 box, float minSize, float maxSize);

} // namespace engine::text
