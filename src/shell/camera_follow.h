#pragma once
/// The location view drag. It sits on the drag surface, whose collider receives the finger, and moves
/// the view object `GOnject` up and down within a band ten units high: while the finger is down the
/// view follows it with a gain, and 1.5 s after it lifts the view eases to the nearer rest, -95 (top)
/// or -104.99 (bottom), and is held there until the next press. A clamp each frame keeps the view in
/// the band whatever else moves it.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

/// CameraFollow: the drag of a location's view.
class CameraFollow : public engine::Component {
public:
    // ---- the band -----------------------------------------------------------------------------
    static constexpr float topRest = -95;
    static constexpr float topClamp = -94.99f; ///< at or above it the view is put at the top rest
    static constexpr float bottomRest = -104.99f;
    static constexpr float bottomClamp = -105; ///< at or below it the view is put at the bottom rest
    static constexpr float split = -100;       ///< at or below it a release goes to the bottom rest
    static constexpr float gain = -2.5f;
    static constexpr float snapDelay = 1.5f;

    /// The per-frame clamp runs only while true.
    inline static bool check = false;
    /// The drag enabled last.
    inline static engine::Ref<CameraFollow> Instance;

    engine::Vec3 ActualPosition{0, 0, 0}; ///< the view's world position at the start of this frame's update
    engine::Ref<engine::Object> GOnject;  ///< the moved view
    engine::Vec3 startPosMouse{0, 0, 0};  ///< the pointer at the previous drag step
    engine::Vec3 mOffset{0, 0, 0};        ///< the pointer at this drag step
    float mZCoord = 0;                    ///< the view's depth at the press

    // ---- controls -------------------------------------------------------------------------------
    /// Stops a pending or running snap.
    void StopAllCouratine();
    /// Snaps the view to the rest nearer to where it stood.
    void StartAnim();

    // ---- scale tweens, for the scenes' use ------------------------------------------------------
    /// Eases `target`'s scale from `from` to `to` in an eighth of a second.
    engine::Routine MoveEasingInverseSquare(engine::Ref<engine::Object> target, engine::Vec3 from,
                                            engine::Vec3 to);
    /// The same in one second.
    engine::Routine MoveEasingInverseSquareBack(engine::Ref<engine::Object> target, engine::Vec3 from,
                                                engine::Vec3 to);

    void onEnable() override;
    void onDisable() override { check = false; }
    void update() override;
    void onPress(const engine::Touch& touch) override;
    void onDrag(const engine::Touch& touch) override;
    void onRelease(const engine::Touch& touch) override;

private:
    /// Holds the view at the rest `target`, easing back whatever moves it, until stopped.
    engine::Routine snap(float target);
    engine::Routine scaleTween(engine::Ref<engine::Object> target, engine::Vec3 from, engine::Vec3 to,
                               float speed);
    /// Where the pointer is in the world, at the view's depth.
    engine::Vec3 pointerWorld(const engine::Touch& touch) const;
};
