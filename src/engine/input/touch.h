#pragma once
/// A touch as the components see it. The mouse is touch 0 and does not hover.

#include "engine/scene/math.h"

namespace engine {

struct Touch {
    int id = 0;
    Vec2 window;            ///< window pixels, top left, y down
    Vec2 canvas;            ///< interface units, bottom left, y up
    Vec3 world;             ///< on the main camera's plane at z 0
    Vec2 canvasDelta;       ///< movement since the last event, interface units
    Vec2 pressCanvas;       ///< where it went down
    bool overTarget = true; ///< for a release: whether it ended over the pressed thing
};

} // namespace engine
