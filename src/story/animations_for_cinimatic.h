#pragma once
/// A tap-started picture sequence, a short cinematic: a press puts every picture back to its "before"
/// look, and a second later the pictures change to their "after" look one by one, a click with each,
/// until the lists end.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

namespace engine {
class Object;
}

/// AnimationsForCinimatic: the picture sequence.
class AnimationsForCinimatic : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    /// Seconds from the press to the first step, and between steps.
    static constexpr float firstStep = 1.0f, stepPeriod = 0.1f;

    // ---- set on the scene object ----------------------------------------------------------------
    std::vector<ObjectRef> objects;           ///< shown one by one, in order
    std::vector<ObjectRef> objectsForDisable; ///< hidden as their partner in `objects` shows
    int count = 0;                            ///< the next step
    int b = 0;                                ///< not used

    void onPress(const engine::Touch&) override;

    /// One step: the picture at `count` changes; the sequence stops after the last.
    void Play();

private:
    static void show(const std::vector<ObjectRef>& list, int index, bool on);
};
