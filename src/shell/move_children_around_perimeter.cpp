/*
 * Spreads the children round a rectangle and moves them from corner to corner. Enabling takes the
 * corners and the child list once, places the children and starts the movement; update then steps
 * each child towards the corner after its recorded one. Later changes to the rectangle or the
 * children are noticed only when the component is enabled again, which also puts the children back
 * at their starting places.
 */
#include "shell/move_children_around_perimeter.h"

#include "engine/scene/world.h"
#include "platform/log.h"

#include <glm/geometric.hpp>

namespace {
const platform::Log logger("MoveChildrenAroundPerimeter");
constexpr float near = 0.001f;
} // namespace

void MoveChildrenAroundPerimeter::onEnable() {
    auto* rect = find<engine::ui::Rect>();
    if (!rect) {
        logger.error("the parent object '{}' has no interface rectangle", object().name);
        return;
    }
    parentRect = rect;
    // The rectangle gives bottom left, bottom right, top right, top left; the walk goes the other way.
    auto c = rect->worldCorners();
    corners = {c[0], c[3], c[2], c[1]};
    // Needs the corners set just above, since the places are measured along them.
    InitializeChildrenPositions();
    isMoving = true;
}

float MoveChildrenAroundPerimeter::side(int k) const {
    return glm::length(corners[(k + 1) % 4] - corners[k]);
}

// Rebuilds both lists together, because update pairs a child with its corner by position in the
// list.
void MoveChildrenAroundPerimeter::InitializeChildrenPositions() {
    children.clear();
    currentCornerIndices.clear();
    for (auto& child : object().children()) children.emplace_back(*child);
    if (children.empty()) return;
    float perimeter = side(0) + side(1) + side(2) + side(3);
    float step = perimeter / static_cast<float>(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        engine::Vec2 p = CalculatePositionOnPerimeter(static_cast<float>(i) * step);
        children[i]->setPosition({p, 0});
        currentCornerIndices.push_back(GetCornerIndexForPosition(p));
    }
}

// Uses up the length side by side. In a rectangle 4 wide and 2 high, three children stand 4 apart;
// the second, at 4, spends 2 on the left edge and lands halfway along the top.
engine::Vec2 MoveChildrenAroundPerimeter::CalculatePositionOnPerimeter(float length) const {
    for (int k = 0; k < 4; ++k) {
        float s = side(k);
        if (length <= s) {
            // A rectangle without width or height has sides of length zero, which must not be
            // divided by.
            float t = s > 0 ? length / s : 0;
            return corners[k] + (corners[(k + 1) % 4] - corners[k]) * engine::clamp01(t);
        }
        length -= s;
    }
    // Reached when rounding leaves a remainder after the fourth side; the round closes at corner
    // 0.
    return corners[0];
}

int MoveChildrenAroundPerimeter::GetCornerIndexForPosition(engine::Vec2 point) const {
    for (int k = 0; k < 4; ++k)
        if (glm::length(corners[k] - point) < near) return k;
    return 0;
}

void MoveChildrenAroundPerimeter::update() {
    if (!isMoving) return;
    float step = speed * engine::time().deltaTime;
    for (std::size_t i = 0; i < children.size() && i < currentCornerIndices.size(); ++i) {
        // An empty reference is skipped, not removed, so that the remaining children keep their
        // corner entries.
        if (!children[i]) continue;
        engine::Vec2 target = corners[(currentCornerIndices[i] + 1) % 4];
        engine::Vec3 at3 = children[i]->position();
        engine::Vec2 at{at3.x, at3.y};
        engine::Vec2 gap = target - at;
        float distance = glm::length(gap);
        // Taking the target itself within one step prevents overshooting and lets the arrival test
        // below succeed.
        at = distance <= step ? target : at + gap / distance * step;
        children[i]->setPosition({at, 0});
        // The remainder wraps the round: after corner 3 comes corner 0.
        if (glm::length(target - at) < near) currentCornerIndices[i] = (currentCornerIndices[i] + 1) % 4;
    }
}
