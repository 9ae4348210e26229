#pragma once
/// The sparkle of a right step: small leaves and glints around the pot that appear at once, each at
/// its own place, and shrink away.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

#include <array>
#include <vector>

/// PartManager: holds the parts of the effect and where each one appears.
class PartManager : public engine::Component {
public:
    static constexpr std::size_t maxParts = 90;

    std::vector<engine::Ref<engine::Object>> part; ///< set in the scene

    inline static std::vector<engine::Ref<engine::Object>> parts;
    inline static std::array<engine::Vec3, maxParts> partVectors{};

    void start() override;
    /// Puts every part back at its recorded place.
    void Play();
    /// Shows every part at full size: each then shrinks away by itself.
    static void burst();
};

/// GorshockParts: one part of the effect; its object's name is its 1-based number in the list.
class GorshockParts : public engine::Component {
public:
    static constexpr float shrinkRate = 1.0f / 3; ///< of the frame time, added to the shrink share

    void onEnable() override;

private:
    engine::Routine shrink();
};
