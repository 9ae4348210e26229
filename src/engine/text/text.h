#pragma once
/// Shaped text: Pango lays out a run of text in the game's fonts (with fallback for every script) and
/// the result is kept as a texture, ready to draw. Results are cached by their request.
///
/// Only the fonts in the game's data folder are used (never the system's), and nothing depends on
/// the process locale, so that text looks the same everywhere.

#include "engine/render/texture.h"

#include <memory>
#include <string>

namespace engine::text {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct Style {
    std::string family = "Comfortaa"; ///< the game's interface face; other scripts fall back
    bool bold = true;
    float size = 36;               ///< line height in canvas units (or art pixels for world text)
    HAlign align = HAlign::Center; ///< of lines within the block, on the window whatever the script
    float lineSpacing = 1;         ///< multiplies the natural line distance
    bool wrap = true;              ///< break lines at `maxWidth`
    /// "ja", "zh-cn", "ar", ...: picks regional letter forms; empty: guessed from the text.
    std::string language;
    bool operator==(const Style&) const = default;
};

/// A laid-out block: its texture is white with alpha, tinted when drawn.
struct Block {
    render::TexturePtr texture; ///< null for empty text; covers `size` grown by `overhang`
    Vec2 size;                  ///< in the units of the request (not pixels)
    /// How far the drawn letters reach beyond `size` (left, bottom, right, top), in the same units:
    /// the marks over capitals (Ö, Å, Ё) stand above the face's line.
    Vec4 overhang{0, 0, 0, 0};
    int lines = 0;
    bool overflowsWidth = false; ///< a single word wider than maxWidth
    bool rightToLeft = false;    ///< the text's first strong direction is right to left
    int unknownGlyphs = 0;       ///< characters no game font has (drawn as boxes)
};

/// Lays out `utf8` in `style` within `maxWidth` units (0: no limit). `pixelsPerUnit` is the scale at
/// which it will appear on the window, so that the texture is sharp there.
std::shared_ptr<const Block> layout(const std::string& utf8, const Style& style, float maxWidth,
                                    float pixelsPerUnit);

/// Only the size of the same layout (no texture made): for best fit and layouts.
Vec2 measure(const std::string& utf8, const Style& style, float maxWidth, int* lines = nullptr);

/// The largest size between `minSize` and `maxSize` at which the text fits `box` (whole units).
float bestFit(const std::string& utf8, Style style, Vec2 box, float minSize, float maxSize);

/// Where a caret before byte `index` stands in the block `layout` makes: x from the block's left,
/// y from its top to the top of the caret's line, in the request's units.
Vec2 caretPosition(const std::string& utf8, const Style& style, float maxWidth, int index);

// Fonts and the cache
/// The folder of font files; by default <assets' data folder>/fonts. Changing it empties the cache.
void setFontFolder(const std::string& folder);
/// How many font faces the game's fonts provide (0: none found).
int fontFaceCount();
/// How many layouts the cache holds, and emptying it and the kept measures (blocks in use stay valid).
int cachedLayoutCount();
void clearLayoutCache();

} // namespace engine::text
