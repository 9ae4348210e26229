#pragma once
/// A tool the player drags: picked up where it is touched, dropped anywhere, then it glides back to
/// its place. The pots game and the blender read `check` to know that a tool has just been dropped.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "minigames/drag_grip.h"

namespace engine {
class PolygonCollider;
namespace render {
class SpriteRenderer;
}
} // namespace engine

/// ItemLogic: a draggable tool.
class ItemLogic : public engine::Component {
public:
    /// A tool was released and is not yet back in its place. A press clears it, so that the tool in
    /// hand never counts as dropped while another one is still gliding home.
    inline static bool check = false;

    static constexpr float dragScale = 1.05f;
    static constexpr float liftZ = 5;           ///< how far towards the eye a held tool comes
    static constexpr float returnDelay = 0.05f; ///< after the release, before the glide home
    static constexpr float returnSpeed = 2;     ///< the glide takes 1 / returnSpeed seconds

    engine::Vec3 mOffset{0, 0, 0};  ///< the tool's position minus the touch point, when pressed
    engine::Vec3 startPos{0, 0, 0}; ///< its place, recorded when pressed
    float mZCoord = 0;              ///< its depth when pressed

    bool held() const { return held_; }
    bool returning() const { return returning_; }

    void fixedUpdate() override;
    void onPress(const engine::Touch& touch) override;
    void onDrag(const engine::Touch& touch) override;
    void onRelease(const engine::Touch& touch) override;
    void onDisable() override;

private:
    void startReturn();
    engine::Routine MoveCourotin();
    void arrive();

    minigames::DragGrip grip_;
    bool held_ = false;
    bool returning_ = false;
};
