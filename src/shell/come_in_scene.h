#pragma once
/// Plays the scene-transition object's in-animation as its scene starts.

#include "engine/scene/component.h"

/// ComeInScene: the in-animation of a scene that arrives.
class ComeInScene : public engine::Component {
public:
    void start() override;
};
