#pragma once
/// Keeps the whole of a mini-game's play view on the screen, whatever the window's shape: a window
/// narrower than the view's shape shrinks the view evenly (nothing is stretched), and a wider one
/// shows more of the scenery on the sides. The root stands on the camera's centre.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// PlayViewFit: the screen fitting of a mini-game's root.
class PlayViewFit : public engine::Component {
public:
    engine::Vec2 view{20, 10}; ///< world units that must stay in sight

    /// The even scale that fits `view` into a camera of these half sizes.
    static float scaleFor(engine::Vec2 view, float halfWidth, float halfHeight);

    void start() override { lateUpdate(); }
    void lateUpdate() override;
};
