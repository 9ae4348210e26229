#pragma once
/// A scrolling view: its content (a child of its viewport) moves with a drag, keeps going after it
/// and slows down, follows the mouse wheel, and stops at the ends, either springing back from a pull
/// past them (elastic) or not going past at all (clamped). The viewport clips the content, in drawing
/// and in touches. A touch that starts on a button inside the view and then moves more than
/// `dragThreshold` scrolls the view instead of clicking the button.

#include "engine/input/touch.h"
#include "engine/ui/control.h"
#include "engine/ui/rect.h"
#include "engine/ui/signal.h"

namespace engine::ui {

class Scrollbar;

class ScrollView : public Control, public TouchClaimer {
public:
    enum class Movement { Elastic, Clamped, Unrestricted };

    Ref<Rect> content;
    Ref<Rect> viewport; ///< null: the view's own rectangle
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    float elasticity = 0.1f; ///< seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f; ///< the share of its speed a fling keeps after a second
    float wheelStep = 40;            ///< canvas units a wheel notch scrolls
    float dragThreshold = 12;        ///< canvas units, see above
    /// Kept up to date and followed.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// Told the normalized position whenever the content moves.
    Signal<Vec2> onScrolled;

    Object& viewportObject() const;

    /// 0..1 on each axis: x 0 shows the left end, y 0 the bottom end (a short content counts as at
    /// its top).
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    Vec2 velocity() const { return velocity_; }
    void stopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }
    /// Scrolls by wheel notches (y above 0: away from the player, towards the top of the content).
    void scrollBy(Vec2 wheel);

    bool claimsTouch(const Touch& touch, const Object& pressed) override;
    void start() override;
    void onPress(const Touch& t) override;
    void onDrag(const Touch& t) override;
    void onRelease(const Touch& t) override;
    void lateUpdate() override;

private:
    Box viewBox() const;
    Box contentBox() const;
    /// How far the content must move to be within bounds once moved by `delta`.
    Vec2 boundsOffset(Vec2 delta) const;
    Vec2 pointer(Vec2 canvas) const;
    void moveContent(Vec2 anchored);
    void updateScrollbars();
    void followScrollbars();

    bool dragging_ = false;
    Vec2 pointerStart_{0, 0};
    Vec2 contentStart_{0, 0};
    Vec2 velocity_{0, 0};
    Vec2 previous_{0, 0};
    bool hasPrevious_ = false;
    std::uint64_t followedHorizontal_ = 0;
    std::uint64_t followedVertical_ = 0;
};

} // namespace engine::ui
