#pragma once
/// How a mini-game piece follows a finger: it keeps the distance between the finger and its own centre
/// from the moment it was picked up, so it never jumps under the finger, and keeps its depth.
///
///     void onPress(const engine::Touch& t) override { grip.grab(object(), t.world); }
///     void onDrag(const engine::Touch& t) override { grip.follow(object(), t.world); }

#include "engine/scene/math.h"

namespace engine {
class Object;
}

namespace minigames {

struct DragGrip {
    engine::Vec3 offset{0, 0, 0}; ///< from the finger to the piece, in the world

    /// Picks `piece` up at the finger's world point.
    void grab(const engine::Object& piece, engine::Vec3 finger);
    /// Moves `piece` after the finger, in the world's plane; its depth stays.
    void follow(engine::Object& piece, engine::Vec3 finger) const;
};

} // namespace minigames
