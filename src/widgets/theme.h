#pragma once
/// The look of the interface kit in one place: the palette, the text styles, the spacing, the sizes of
/// the kit's parts, the smallest touch target and how a press feels and sounds.

#include "engine/scene/math.h"
#include "engine/text/text.h"

#include <string>

namespace widgets {

/// One hue of the palette: its flat colour, the shade on its lower side and its highlight.
struct Hue {
    engine::Color main, shade, light;
};

struct Theme {
    // The palette
    engine::Color ink; ///< outlines and text
    Hue paper, wood, leaf, teal, rose, gold, lilac;

    // Text (Comfortaa Bold; sizes are line heights in canvas units)
    engine::text::Style title;
    engine::text::Style heading;
    engine::text::Style body;
    engine::text::Style button;
    engine::text::Style caption;
    /// No text is drawn smaller than this, even when it is fitted into a small place.
    float minTextSize = 26;

    // Spacing (canvas units)
    float gap = 16;        ///< between neighbours in a row or a column
    float padding = 36;    ///< inside a panel's edge
    float labelInset = 34; ///< between a pill's ends and its label

    // Sizes of the kit's parts (canvas units)
    float minTouch = 96; ///< the smallest thing a finger is asked to hit
    float pillHeight = 96;
    float smallPillHeight = 64; ///< price tags, counters: shown, not pressed
    float roundButtonSize = 112;
    float tabHeight = 112;
    float tabWidth = 210;
    engine::Vec2 cardSize{296, 356};
    float sliderHeight = 96;
    float switchWidth = 136;
    float badgeSize = 44;
    float panelCorner = 60; ///< how far a panel's rounded corner reaches in

    // Pressing
    std::string pressSound = "ui/tap";
    float pressVolume = 0.7f;
    float pressedScale = 0.9f; ///< how small a held button gets
    float squashTime = 0.03f;  ///< seconds to get most of the way there
};

/// The game's theme.
const Theme& theme();

} // namespace widgets
