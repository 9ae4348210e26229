/*
 * Turns anchors, pivot, offset and size delta into boxes and positions. Sizes are worked out from
 * the parents, up to an object with a canvas, whose box is the canvas's own whatever its fields
 * say, or to one whose anchors meet at a point. `settle` writes the outcome to the object's local
 * position and remembers it in `written_`, so that a later change made directly to that position
 * can be noticed. World positions are right only once the whole chain above is settled, which
 * `worldCorners` sees to itself.
 */
#include "engine/ui/rect.h"

#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

namespace engine::ui {

namespace {
Box canvasBox() { return {{0, 0}, {screen().canvasWidth(), Screen::canvasHeight}}; }
} // namespace

Box boxOf(const Object& o) {
    if (o.find<Canvas>()) return canvasBox();
    if (auto* r = o.find<Rect>()) return r->localBox();
    return {};
}

Rect& Rect::of(Object& o) {
    if (auto* r = o.find<Rect>()) return *r;
    return o.add<Rect>();
}

Vec2 Rect::size() const {
    if (object().find<Canvas>()) return canvasBox().size;
    // Anchors at one point span nothing of the parent: the size is its own, and the parents above
    // need not be asked (a laid-out list's rows and cards are such).
    if (anchorMin == anchorMax) return sizeDelta;
    Vec2 parentSize = object().parent() ? boxOf(*object().parent()).size : Vec2{0, 0};
    // Anchors from 0 to 1 in a parent 400 wide with a size delta of -20 give a width of 380.
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

Vec2 Rect::sizeIn(const Box& parent) const {
    if (object().find<Canvas>()) return canvasBox().size;
    return (anchorMax - anchorMin) * parent.size + sizeDelta;
}

void Rect::setSize(Vec2 s) {
    if (anchorMin == anchorMax) {
        sizeDelta = s;
        return;
    }
    Vec2 parentSize = object().parent() ? boxOf(*object().parent()).size : Vec2{0, 0};
    // The reverse of `size`: what the anchors already span is taken off, so that `size` then
    // returns `s`.
    sizeDelta = s - (anchorMax - anchorMin) * parentSize;
}

void Rect::fillParent(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // An inset of 10 takes 20 off each axis. With a pivot of 0 the offset below becomes -0.5 * -20
    // = 10, which puts the left edge 10 in.
    sizeDelta = {-2 * inset, -2 * inset};
    // The pivot stays; with stretched anchors it only decides where scale and rotation turn about.
    anchoredPosition = (pivot - Vec2{0.5f, 0.5f}) * sizeDelta;
}

Box Rect::localBox() const {
    if (object().find<Canvas>()) return canvasBox();
    Vec2 s = size();
    // Local space has its origin at the pivot, so a centred pivot gives a box from -s/2 to s/2.
    return {-pivot * s, s};
}

Vec2 Rect::placedPosition() const {
    const Object* parent = object().parent();
    Box p = parent ? boxOf(*parent) : Box{};
    Vec2 lo = p.min + anchorMin * p.size;
    Vec2 hi = p.min + anchorMax * p.size;
    return lo + (hi - lo) * pivot + anchoredPosition;
}

Box Rect::boxInParent() const {
    Vec2 s = size();
    return {placedPosition() - pivot * s, s};
}

void Rect::settle() {
    Object& o = object();
    if (o.find<Canvas>()) return;
    settleIn(o.parent() ? boxOf(*o.parent()) : Box{});
}

void Rect::settleIn(const Box& parent) {
    Object& o = object();
    Vec2 now{o.localPosition.x, o.localPosition.y};
    // Something else moved the object since the last settling, so the move is added to the offset
    // instead of being overwritten: written at 100 and found at 130 adds 30.
    if (now != written_) anchoredPosition += now - written_;
    Vec2 lo = parent.min + anchorMin * parent.size;
    Vec2 hi = parent.min + anchorMax * parent.size;
    Vec2 p = lo + (hi - lo) * pivot + anchoredPosition;
    o.localPosition.x = p.x;
    o.localPosition.y = p.y;
    written_ = p;
}

// Has no canvas case, so it is meant for objects that carry no canvas themselves.
Box Rect::localBoxIn(const Box& parent) const {
    Vec2 s = (anchorMax - anchorMin) * parent.size + sizeDelta;
    return {-pivot * s, s};
}

std::array<Vec2, 4> Rect::worldCorners() const {
    // Bring this rectangle and those above it up to date first, top down.
    std::vector<Rect*> chain;
    for (Object* o = &object(); o; o = o->parent())
        if (auto* r = o->find<Rect>()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->settle();

    // Read after the settling above, since the matrix depends on the local positions it writes.
    Affine m = object().worldMatrix();
    Box b = localBox();
    auto at = [&](Vec2 p) {
        Vec3 w = m.apply({p.x, p.y, 0});
        return Vec2{w.x, w.y};
    };
    // In order: bottom left, bottom right, top right, top left.
    return {at(b.min), at({b.max().x, b.min.y}), at(b.max()), at({b.min.x, b.max().y})};
}

// The upright box around the four corners, so a turned rectangle yields one larger than itself.
Box Rect::worldRect() const {
    auto c = worldCorners();
    Vec2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi - lo};
}

} // namespace engine::ui
