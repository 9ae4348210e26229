#pragma once
/// Spreads its children evenly along the edges of its rectangle and walks each of them from corner to
/// corner round it, clockwise (bottom left, top left, top right, bottom right).

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/rect.h"

#include <array>
#include <vector>

class MoveChildrenAroundPerimeter : public engine::Component {
public:
    float speed = 2; ///< world units per second

    engine::Ref<engine::ui::Rect> parentRect;
    std::array<engine::Vec2, 4> corners{};
    std::vector<engine::Ref<engine::Object>> children;
    std::vector<int> currentCornerIndices; ///< the corner each child last reached
    bool isMoving = false;

    // Moving
    void StartMoving() { isMoving = true; }
    void StopMoving() { isMoving = false; }

    // Places
    void InitializeChildrenPositions();
    /// The point `length` along the edges from corner 0; corner 0 past the end.
    engine::Vec2 CalculatePositionOnPerimeter(float length) const;
    /// The first corner within 0.001 of `point`; 0 when none is.
    int GetCornerIndexForPosition(engine::Vec2 point) const;

    void onEnable() override;
    void onDisable() override { isMoving = false; }
    void update() override;

private:
    float side(int k) const;
};
