#pragma once
/// The window and the interface canvas laid over it.
///
/// The canvas is 1080 units high and as wide as the window's shape allows, origin bottom left. To the
/// game these units are screen pixels; the real window may be any size.

#include "engine/scene/math.h"

namespace engine {

struct Screen {
    int width = 1600; ///< window pixels
    int height = 800;
    static constexpr float canvasHeight = 1080;

    float canvasWidth() const { return height > 0 ? canvasHeight * static_cast<float>(width) / height : 0; }
    /// Window pixels per canvas unit.
    float canvasScale() const { return static_cast<float>(height) / canvasHeight; }
    /// Window pixels (top left, y down) to canvas units (bottom left, y up), and back.
    Vec2 windowToCanvas(Vec2 p) const { return {p.x / canvasScale(), canvasHeight - p.y / canvasScale()}; }
    Vec2 canvasToWindow(Vec2 p) const { return {p.x * canvasScale(), (canvasHeight - p.y) * canvasScale()}; }
};

/// The one screen of the running game.
Screen& screen();

} // namespace engine
