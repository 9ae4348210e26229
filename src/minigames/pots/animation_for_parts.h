#pragma once
/// A press that puts the sparkle's parts back in their places, for every effect it lists.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

/// AnimationForParts: replays the parts effects of `objects` on a press.
class AnimationForParts : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objects; ///< each carries a PartManager

    void onPress(const engine::Touch& touch) override;
};
