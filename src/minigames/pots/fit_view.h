#pragma once
/// Keeps a mini-game's whole play area in sight at any window shape: the root is scaled evenly, down
/// from 1, until an area `width` units wide fits between the screen's sides. A wider screen shows
/// more of the backdrop at the sides; a narrower one, more above and below.

#include "engine/scene/component.h"

/// FitView: the even fitting of a mini-game's root.
class FitView : public engine::Component {
public:
    float width = 20; ///< the play area's width in world units; its height is the camera's

    void start() override { fit(); }
    void lateUpdate() override { fit(); }
    /// The scale that fits `width` into a view `halfWidth` units either side of its centre.
    static float scaleFor(float halfWidth, float width);

private:
    void fit();
};
