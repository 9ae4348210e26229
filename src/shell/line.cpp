/*
 * Moves an object by repeated linear interpolation between control points. `start` launches an
 * endless routine that raises `value` past 1 and lowers it below 0 in turn, and each step goes
 * through `Move`, which renews the point list if needed and places the traveller. Positions are
 * read afresh at each step, so a control point that moves bends the path at once.
 */
#include "shell/line.h"

#include "engine/scene/world.h"

namespace {
constexpr float step = 0.01f;
}

// `parentLine3` must be set, while `lastPos` is optional.
void Line::start() {
    if (parentLine3->childCount() > 0 && lastPos)
        parentLine3->child(parentLine3->childCount() - 1).setPosition(lastPos->position());
    RefreshLine3();
    value = 0;
    run(sweep());
}

void Line::RefreshLine3() {
    line3.clear();
    // The lambda receives itself as `self` because it cannot name itself. A hidden child is
    // skipped together with everything below it.
    auto gather = [&](auto& self, engine::Object& o) -> void {
        line3.emplace_back(o);
        for (auto& child : o.children())
            if (child->activeInHierarchy()) self(self, *child);
    };
    gather(gather, *parentLine3);
    countLine3 = static_cast<int>(line3.size());
}

engine::Routine Line::sweep() {
    for (;;) {
        co_await PlusValue();
        co_await MinusValue();
    }
}

engine::Routine Line::PlusValue() {
    // The test comes before the step, so `value` can end slightly above 1, about 1.01; the
    // clamping where it is used keeps the traveller on the curve.
    while (value <= 1) {
        co_await engine::seconds(step);
        value += step;
        Move();
    }
}

engine::Routine Line::MinusValue() {
    while (value >= 0) {
        co_await engine::seconds(step);
        value -= step;
        Move();
    }
}

void Line::Move() {
    // The 1 stands for `parentLine3` itself, which is gathered too: three shown children without
    // children of their own give 4 on both sides, and the list is kept.
    if (countLine3 != parentLine3->childCount() + 1) RefreshLine3();
    LerpLine3();
    if (drawCurve) DrawLine3();
}

std::vector<engine::Vec3> Line::controlPoints() const {
    std::vector<engine::Vec3> points;
    // Starts at 1 because entry 0 is the parent, not a control point.
    for (std::size_t k = 1; k < line3.size(); ++k) points.push_back(line3[k]->position());
    return points;
}

namespace {
/// One round of the reduction: the points between each pair of neighbours at `t`.
std::vector<engine::Vec3> between(const std::vector<engine::Vec3>& points, float t) {
    std::vector<engine::Vec3> next;
    // Written as `k + 1 < size` because `size() - 1` would wrap around on an empty list.
    for (std::size_t k = 0; k + 1 < points.size(); ++k)
        next.push_back(engine::lerp(points[k], points[k + 1], t));
    return next;
}
} // namespace

// Does the first round of the reduction here; the remaining rounds follow in `Draw2Line3` with the
// same clamped value.
void Line::LerpLine3() {
    auto points = controlPoints();
    if (points.empty()) return;
    // A single control point leaves nothing to reduce: the traveller rests on it.
    Lerp2Line3(points.size() > 1 ? between(points, engine::clamp01(value)) : points);
}

void Line::Lerp2Line3(std::vector<engine::Vec3> points) {
    if (points.empty()) return;
    object3->setPosition(Draw2Line3(std::move(points), engine::clamp01(value)));
}

// Each round leaves one point fewer. At t = 0.5, points at x = 0, 10 and 30 become 5 and 20, then
// 12.5.
engine::Vec3 Line::Draw2Line3(std::vector<engine::Vec3> points, float t) {
    while (points.size() > 1) points = between(points, t);
    return points.empty() ? engine::Vec3{0, 0, 0} : points.front();
}

void Line::DrawLine3() {
    auto points = controlPoints();
    if (points.empty()) return;
    point1 = points.front();
    for (float s = 0; s < 1; s += step) point1 = Draw2Line3(points, s);
}
