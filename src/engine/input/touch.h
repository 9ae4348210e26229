#pragma once
/// A touch as the components see it. The mouse is touch 0 and does not hover.

#include "engine/scene/math.h"

namespace engine {

class Object;

struct Touch {
    int id = 0;
    Vec2 window;            ///< window pixels, top left, y down
    Vec2 canvas;            ///< interface units, bottom left, y up
    Vec3 world;             ///< on the main camera's plane at z 0
    Vec2 canvasDelta;       ///< movement since the last event, interface units
    Vec2 pressCanvas;       ///< where it went down
    bool overTarget = true; ///< for a release: whether it ended over the pressed thing
};

/// A component that may take over a touch pressed on something inside it once the touch has moved
/// (a scrolling list under its buttons). The pressed thing then gets a release that is not over it,
/// and the claimer gets a press and the drags and the release that follow.
class TouchClaimer {
public:
    virtual ~TouchClaimer() = default;
    /// Asked on each drag of a touch pressed on `pressed`, an object below the claimer's own.
    virtual bool claimsTouch(const Touch& touch, const Object& pressed) = 0;
};

} // namespace engine
