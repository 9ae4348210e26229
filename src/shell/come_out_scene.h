#pragma once
/// Plays the scene-transition object's out-animation when a control asks for it.

#include "engine/scene/component.h"

/// ComeOutScene: the out-animation of a scene that leaves.
class ComeOutScene : public engine::Component {
public:
    void Out();
};
