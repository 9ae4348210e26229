/*
 * Converts canvas points to fractions of a track, and fractions to anchors, by reducing each
 * direction to an axis (0 for x, 1 for y) and a flip.
 */
#include "engine/ui/detail/track.h"

#include "engine/scene/object.h"
#include "engine/ui/rect.h"

namespace engine::ui::detail {

namespace {
int axisOf(Direction d) { return d == Direction::LeftToRight || d == Direction::RightToLeft ? 0 : 1; }
bool reversed(Direction d) { return d == Direction::RightToLeft || d == Direction::TopToBottom; }
} // namespace

float fractionAlong(const Object& track, Vec2 canvas, Direction direction) {
    Vec3 local = track.toLocal({canvas.x, canvas.y, 0});
    Box b = boxOf(track);
    int a = axisOf(direction);
    if (b.size[a] <= 0) return 0;
    // On a box from -100 to 100, a touch at 50 gives 0.75, or 0.25 when reversed.
    float f = (Vec2{local.x, local.y}[a] - b.min[a]) / b.size[a];
    return reversed(direction) ? 1 - f : f;
}

void anchorAlong(Rect& part, Direction direction, float from, float to, bool spans) {
    int a = axisOf(direction);
    // Flipping also swaps the ends, keeping min below max: 0.2 to 0.5 becomes 0.5 to 0.8.
    if (reversed(direction)) {
        float f = from;
        from = 1 - to;
        to = 1 - f;
    }
    part.anchorMin[a] = from;
    part.anchorMax[a] = to;
    part.anchoredPosition[a] = 0;
    if (spans) part.sizeDelta[a] = 0;
}

bool touches(const Rect& part, Vec2 canvas) {
    Vec3 local = part.object().toLocal({canvas.x, canvas.y, 0});
    return part.localBox().contains({local.x, local.y});
}

} // namespace engine::ui::detail
