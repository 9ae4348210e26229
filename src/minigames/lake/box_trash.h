#pragma once
/// A litter box on the near shore. It swells a little while a piece of its own kind hangs over it,
/// so that the player sees where the piece will go, and gulps when one drops in.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

/// BoxTrash: one of the lake's three litter boxes.
class BoxTrash : public engine::Component {
public:
    static constexpr float swell = 0.1f;

    engine::Vec3 startScale{1, 1, 1};

    /// The boxes of the scene shown now.
    inline static std::vector<BoxTrash*> all;

    /// Plays the gulp of a piece dropping in.
    void Swallow();

    void awake() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};
