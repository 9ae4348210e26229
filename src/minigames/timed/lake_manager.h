#pragma once
/// The lake game's manager. So far it holds the class-wide references that a location switch hides
/// when the player leaves the game: the result panel and its exit button.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// LakeManager: runs the lake game.
class LakeManager : public engine::Component {
public:
    // Shared with the location switch; either may point at an object of a scene already gone
    inline static engine::Ref<engine::Object> panels;   ///< the result panel
    inline static engine::Ref<engine::Object> OutButts; ///< the exit button
};
