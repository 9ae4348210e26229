#pragma once
/// Scatters the litter over the lake when the scene is made: each piece at a random height between
/// the lake's top and bottom, and sideways within the band of the water's outline at that height,
/// kept apart from the pieces already laid so that each can be picked up on its own.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <array>
#include <vector>

/// Trash: the lake's scatter of litter.
class Trash : public engine::Component {
public:
    static constexpr float tilt = 30; ///< degrees, the same for every piece
    static constexpr float nearZ = 1.1f, farZ = 1.5f;
    /// Pieces closer than this are drawn again (a few times, then left where they fell).
    static constexpr float apart = 1.35f;
    static constexpr int tries = 40;

    std::vector<engine::Ref<engine::Object>> spritesObj; ///< the pieces to scatter
    /// The band markers: 3 to 7 on the left edge from the top down, 8 to 12 on the right edge from
    /// the bottom up (0 to 2 unused).
    std::array<engine::Ref<engine::Object>, 13> point;
    engine::Ref<engine::Object> up, down; ///< the top and bottom of the lake

    /// The x range of the lake's band at height y, or none outside every band.
    struct Band {
        float from = 0, to = 0;
        bool inside = false;
    };
    Band bandAt(float y) const;

    void awake() override;
};
