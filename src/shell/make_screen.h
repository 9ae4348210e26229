#pragma once
/// A development aid: the whole window as it was last drawn, into numbered files in the persistent
/// folder ("Screenshot0.png", "Screenshot1.png", …).

#include "engine/scene/component.h"

/// MakeScreen: numbered whole-window captures.
class MakeScreen : public engine::Component {
public:
    int Counter = 0; ///< the number of the next capture

    /// Captures the window into "Screenshot" + `Counter` + ".png", then counts on.
    void MakeScrenshot();
};
