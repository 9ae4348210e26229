/*
 * Scrolls a content rectangle by changing its `anchoredPosition`; drags, the wheel, scrollbars and
 * per-frame motion all end in `moveContent`. A press records where the pointer and the content
 * were, drags are worked out from that start, and after release `lateUpdate` carries on with the
 * speed it measured during the drag. `boundsOffset` is the shared test for the ends. Callers check
 * `content` before they reach `contentBox`, which dereferences it.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

/// How far a pull of `overshoot` past an end shows: less and less as it grows, never a whole view.
float rubber(float overshoot, float viewSize) {
    // Without a size there is nothing to divide by. With a view of 400, an overshoot of 100 shows
    // as about 48.
    if (viewSize <= 0) return 0;
    float shown = (1 - 1 / (std::fabs(overshoot) * 0.55f / viewSize + 1)) * viewSize;
    return overshoot < 0 ? -shown : shown;
}

/// A critically damped spring towards `target`, taking about `smoothTime` seconds.
float springTowards(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // A step that would land past the target stops there, so a long frame cannot swing it to the
    // other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

} // namespace

Object& ScrollView::viewportObject() const {
    if (auto* v = viewport.tryGet()) return v->object();
    return object();
}

Box ScrollView::viewBox() const { return boxOf(viewportObject()); }

// Given in the viewport's local space, like `viewBox`, so the two can be compared directly.
Box ScrollView::contentBox() const {
    Rect& c = *content;
    if (c.object().parent() == &viewportObject()) return c.boxInParent();
    // Further down: through the transforms as they stand.
    Affine toView = viewportObject().worldMatrix().inverse() * c.object().worldMatrix();
    Box b = c.localBox();
    Vec3 lo = toView.apply({b.min.x, b.min.y, 0}), hi = toView.apply({b.max().x, b.max().y, 0});
    Vec2 mn = glm::min(Vec2{lo.x, lo.y}, Vec2{hi.x, hi.y}), mx = glm::max(Vec2{lo.x, lo.y}, Vec2{hi.x, hi.y});
    return {mn, mx - mn};
}

// Zero means within bounds. With a view from 0 to 400 and content from -600 to 400, a vertical
// delta of -50 puts the top at 350 and gives 50. Content smaller than the view is held at the left
// and top edges.
Vec2 ScrollView::boundsOffset(Vec2 delta) const {
    Vec2 off{0, 0};
    if (movement == Movement::Unrestricted || !content) return off;
    Box view = viewBox();
    Box c = contentBox();
    c.min += delta;
    if (horizontal) {
        if (c.size.x <= view.size.x || c.min.x > view.min.x)
            off.x = view.min.x - c.min.x;
        else if (c.max().x < view.max().x)
            off.x = view.max().x - c.max().x;
    }
    if (vertical) {
        if (c.size.y <= view.size.y || c.max().y < view.max().y)
            off.y = view.max().y - c.max().y;
        else if (c.min.y > view.min.y)
            off.y = view.min.y - c.min.y;
    }
    return off;
}

// Not clamped, so an elastic pull gives values outside 0..1. A view of 400 over content of 1000
// leaves a range of 600; content whose bottom is 150 below the view's gives 0.25.
Vec2 ScrollView::normalizedPosition() const {
    if (!content) return {0, 1};
    Box view = viewBox(), c = contentBox();
    Vec2 range = c.size - view.size;
    return {range.x > 0 ? (view.min.x - c.min.x) / range.x : 0,
            range.y > 0 ? (view.min.y - c.min.y) / range.y : 1};
}

void ScrollView::setNormalizedPosition(Vec2 n) {
    if (!content) return;
    Box view = viewBox(), c = contentBox();
    Vec2 range = c.size - view.size;
    Vec2 pos = content->anchoredPosition;
    if (horizontal && range.x > 0) pos.x += view.min.x - clamp01(n.x) * range.x - c.min.x;
    if (vertical && range.y > 0) pos.y += view.min.y - clamp01(n.y) * range.y - c.min.y;
    velocity_ = {0, 0};
    moveContent(pos);
}

// Measured in the viewport's space, which stays put while the content moves, so the content's own
// motion does not feed back into the drag.
Vec2 ScrollView::pointer(Vec2 canvas) const {
    Vec3 p = viewportObject().toLocal({canvas.x, canvas.y, 0});
    return {p.x, p.y};
}

void ScrollView::moveContent(Vec2 anchored) {
    if (!horizontal) anchored.x = content->anchoredPosition.x;
    if (!vertical) anchored.y = content->anchoredPosition.y;
    // No change means no signal, so `lateUpdate` can call this on each frame.
    if (anchored == content->anchoredPosition) return;
    content->anchoredPosition = anchored;
    content->settle();
    updateScrollbars();
    onScrolled(normalizedPosition());
}

void ScrollView::scrollBy(Vec2 wheel) {
    if (!content || !interactive()) return;
    // With the default step one notch up gives -40: the content goes down and shows what is above.
    // A view without vertical scrolling uses the wheel's y for x.
    Vec2 d{-wheel.x + (vertical ? 0 : wheel.y), -wheel.y};
    d *= wheelStep;
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    velocity_ = {0, 0};
    // Adding the correction stops the wheel at the ends even in an elastic view.
    moveContent(content->anchoredPosition + d + boundsOffset(d));
}

bool ScrollView::claimsTouch(const Touch& t, const Object& pressed) {
    if (!content || !interactive()) return false;
    // Sliders, scrollbars and views that scroll the same way keep the touches they were pressed with.
    for (const Object* o = &pressed; o && o != &object(); o = o->parent()) {
        if (o->find<Slider>() || o->find<Scrollbar>()) return false;
        if (auto* v = o->find<ScrollView>();
            v && v->isActiveAndEnabled() && ((v->horizontal && horizontal) || (v->vertical && vertical)))
            return false;
    }
    Vec2 d = t.canvas - t.pressCanvas;
    // Counts only the axes that scroll: in a vertical view a move of (30, 8) stays with the
    // pressed control, while (3, 13) passes the default 12 and is claimed.
    float moved = std::max(horizontal ? std::fabs(d.x) : 0.0f, vertical ? std::fabs(d.y) : 0.0f);
    return moved > dragThreshold;
}

void ScrollView::start() { followScrollbars(); }

void ScrollView::followScrollbars() {
    Ref<ScrollView> self(this);
    auto follow = [&](Ref<Scrollbar>& bar, std::uint64_t& followed, bool across) {
        // `lateUpdate` comes here on each frame, so a bar is subscribed to only when its id
        // differs from the last one seen.
        if (bar.id() == followed) return;
        followed = bar.id();
        if (!bar) return;
        // A bar that is later replaced stops moving the view.
        std::uint64_t id = bar.id();
        bar->onChanged.add([self, id, across](float v) {
            auto* s = self.tryGet();
            if (!s || (across ? s->horizontalScrollbar : s->verticalScrollbar).id() != id) return;
            Vec2 n = s->normalizedPosition();
            (across ? n.x : n.y) = v;
            s->setNormalizedPosition(n);
        });
    };
    follow(horizontalScrollbar, followedHorizontal_, true);
    follow(verticalScrollbar, followedVertical_, false);
    if (content) updateScrollbars();
}

void ScrollView::onPress(const Touch& t) {
    if (!content || !interactive()) return;
    dragging_ = true;
    velocity_ = {0, 0};
    pointerStart_ = pointer(t.canvas);
    contentStart_ = content->anchoredPosition;
}

void ScrollView::onDrag(const Touch& t) {
    if (!dragging_ || !content) return;
    // Worked out from the start of the drag, so corrections at the ends do not add up and the
    // content meets the finger again on the way back.
    Vec2 pos = contentStart_ + (pointer(t.canvas) - pointerStart_);
    Vec2 off = boundsOffset(pos - content->anchoredPosition);
    if (movement == Movement::Clamped) {
        pos += off;
    } else if (movement == Movement::Elastic) {
        // `pos + off` is the end itself; taking `rubber` away from it leaves only the softened
        // part of the pull.
        Vec2 view = viewBox().size;
        for (int a = 0; a < 2; ++a)
            if (off[a] != 0) pos[a] += off[a] - rubber(off[a], view[a]);
    }
    moveContent(pos);
}

void ScrollView::onRelease(const Touch&) { dragging_ = false; }

void ScrollView::lateUpdate() {
    followScrollbars();
    if (!content) return;
    float dt = time().unscaledDeltaTime;
    if (dt <= 0) return;
    Vec2 pos = content->anchoredPosition;
    if (!dragging_) {
        Vec2 off = boundsOffset({0, 0});
        for (int a = 0; a < 2; ++a) {
            if (movement == Movement::Elastic && off[a] != 0) {
                // The fling's speed goes into the spring, so the content can run on past the end
                // before it returns.
                pos[a] = springTowards(pos[a], pos[a] + off[a], velocity_[a], elasticity, dt);
                if (std::fabs(boundsOffset(pos - content->anchoredPosition)[a]) < 0.01f) velocity_[a] = 0;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: by default 1000
                // units a second become 135 after one second.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity_[a]) < 1) velocity_[a] = 0;
                pos[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movement == Movement::Clamped) {
            Vec2 back = boundsOffset(pos - content->anchoredPosition);
            pos += back;
            for (int a = 0; a < 2; ++a)
                if (back[a] != 0) velocity_[a] = 0;
        }
        moveContent(pos);
    } else if (inertia && hasPrevious_) {
        // The speed of the drag, smoothed over the last few frames: what a fling carries on with.
        Vec2 now = (pos - previous_) / dt;
        // At 60 frames a second each frame closes a sixth of the gap; the cap at 1 stops a frame
        // longer than 0.1 s from overshooting.
        velocity_ += (now - velocity_) * std::min(1.0f, dt * 10);
    }
    // Kept while idle too, so a drag's first frame measures from the content's last place.
    previous_ = content->anchoredPosition;
    hasPrevious_ = true;
}

void ScrollView::updateScrollbars() {
    Box view = viewBox(), c = contentBox();
    Vec2 n = normalizedPosition();
    if (auto* bar = horizontalScrollbar.tryGet()) {
        bar->setHandleSize(c.size.x > 0 ? std::min(1.0f, view.size.x / c.size.x) : 1);
        // `setValueWithoutNotify` keeps this from coming back through the handler in
        // `followScrollbars` as a new position.
        bar->setValueWithoutNotify(n.x);
    }
    if (auto* bar = verticalScrollbar.tryGet()) {
        bar->setHandleSize(c.size.y > 0 ? std::min(1.0f, view.size.y / c.size.y) : 1);
        bar->setValueWithoutNotify(n.y);
    }
}

} // namespace engine::ui
