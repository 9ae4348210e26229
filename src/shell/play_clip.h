#pragma once
/// Plays a named clip on the clip player of a shared object, such as the scene-transition object or
/// the jump menu's panel. Scenes without that object, or an object without clips, play nothing.

#include "engine/animation/animation.h"
#include "engine/scene/object.h"

#include <string>

namespace shell {

inline void playClip(const engine::Ref<engine::Object>& holder, const std::string& clip) {
    if (!holder) return;
    if (auto* clips = holder->find<engine::anim::Animation>()) clips->play(clip);
}

} // namespace shell
