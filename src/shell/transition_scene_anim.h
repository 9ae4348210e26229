#pragma once
/// Marks the object that carries a scene's transition animation; it has no behaviour of its own.

#include "engine/scene/component.h"

/// TransitionSceneAnim: the mark of a scene's transition animation.
class TransitionSceneAnim : public engine::Component {};
