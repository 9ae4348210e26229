#pragma once
/// Sends one object forth and back along the Bézier curve whose control points are the shown
/// descendants of `parentLine3`, a step of 0.01 of the curve every hundredth of a second.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

class Line : public engine::Component {
public:
    // Set on the scene object
    engine::Ref<engine::Object> lastPos;     ///< the last control point is moved here at start
    engine::Ref<engine::Object> object3;     ///< the object that travels
    engine::Ref<engine::Object> parentLine3; ///< the parent of the control points
    bool drawCurve = false;                  ///< also trace the curve (a development aid)

    float value = 0;                                ///< where the traveller is on the curve
    std::vector<engine::Ref<engine::Object>> line3; ///< `parentLine3`, then the control points
    int countLine3 = 0;
    engine::Vec3 point1{0, 0, 0}; ///< the last point of the traced curve

    void start() override;

    // Steps
    void RefreshLine3();
    void Move();
    void LerpLine3();
    void Lerp2Line3(std::vector<engine::Vec3> points);
    void DrawLine3();
    /// The curve point at `t` of `points` reduced pairwise; the last point's for a single one.
    engine::Vec3 Draw2Line3(std::vector<engine::Vec3> points, float t);

private:
    engine::Routine sweep();
    engine::Routine PlusValue();
    engine::Routine MinusValue();
    std::vector<engine::Vec3> controlPoints() const;
};
