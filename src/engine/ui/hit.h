#pragma once
/// What the interface has under a point of the window: the questions the input system asks it.

#include "engine/scene/math.h"

#include <vector>

namespace engine {
class Object;
}

namespace engine::ui {

class Graphic;

struct Hit {
    Graphic* graphic = nullptr; ///< the front-most graphic there that takes touches
    Object* target = nullptr;   ///< the object the touch goes to: that graphic's, or its control's
    explicit operator bool() const { return target != nullptr; }
};

/// The front-most graphic at `window` (pixels, top left) that takes touches, honouring hidden
/// objects, clips and alpha groups. Uses the layout as it stands (see `layoutCanvases`).
Hit hitAt(Vec2 window);

/// An interface object that answers touches and the window point where a touch reaches it now.
struct Reachable {
    Object* target = nullptr;
    Vec2 window;
};
/// Every interface object that a touch would reach now (front first), each at the centre of its
/// rectangle, or of the first of its graphics whose centre is not covered.
std::vector<Reachable> reachableTargets();

/// Turns the wheel over `window`: the front-most scroll view there scrolls. False when none did.
bool wheelAt(Vec2 window, Vec2 delta);

} // namespace engine::ui
