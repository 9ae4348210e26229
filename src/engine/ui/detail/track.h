#pragma once
// What sliders and scrollbars share: where a touch lies along their track, and anchoring a part to a
// stretch of it.

#include "engine/scene/math.h"
#include "engine/ui/direction.h"

namespace engine {
class Object;
}

namespace engine::ui {
class Rect;
}

namespace engine::ui::detail {

/// Where `canvas` lies along `track`'s rectangle in `direction`: 0 at its start, 1 at its end (not
/// clamped).
float fractionAlong(const Object& track, Vec2 canvas, Direction direction);
/// Anchors `part` over the stretch [from, to] of its parent along `direction`; along that axis it is
/// placed by the anchors alone, and a part that `spans` the stretch also takes its exact length (a
/// fill, a scrollbar's handle), while one that does not keeps its own (a slider's handle).
void anchorAlong(Rect& part, Direction direction, float from, float to, bool spans);
/// Whether `canvas` lies on `part`.
bool touches(const Rect& part, Vec2 canvas);

} // namespace engine::ui::detail
