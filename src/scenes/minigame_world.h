#pragma once
/// The small steps that the mini-game scenes share in their worlds: a picture set at its spot, and the
/// slow breathing that draws the eye to the next thing to touch.

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

#include <string>

namespace scenes {

/// A child of `parent` at `at`, drawing `picture` at sorting `order`.
engine::Object& addSprite(engine::Object& parent, const std::string& name, const std::string& picture,
                          engine::Vec2 at, int order);

/// A looping "Breathe" clip: the object swells from `low` to `high` of its size and back in `period`
/// seconds.
engine::anim::Clip breathe(float period, float low, float high);

} // namespace scenes
