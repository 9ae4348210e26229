/*
 * Stores the vector from finger to piece at pick-up and adds it back on each move, so `follow`
 * needs an earlier `grab`.
 */
#include "minigames/drag_grip.h"

#include "engine/scene/object.h"

namespace minigames {

void DragGrip::grab(const engine::Object& piece, engine::Vec3 finger) {
    engine::Vec3 at = piece.position();
    offset = {at.x - finger.x, at.y - finger.y, 0};
}

void DragGrip::follow(engine::Object& piece, engine::Vec3 finger) const {
    engine::Vec3 at = piece.position();
    piece.setPosition({finger.x + offset.x, finger.y + offset.y, at.z});
}

} // namespace minigames
