#pragma once
/// Dragging a piece of litter over the lake. Picked up it is drawn over everything and a little
/// smaller, so that the finger does not hide it, while its touch area sinks behind the fish, so that
/// the finger carrying it still meets them; let go over a bank it flies back to where it was picked
/// up, anywhere else on the water it stays.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "minigames/drag_grip.h"

/// MoveTrash: the drag of one piece of litter.
class MoveTrash : public engine::Component {
public:
    static constexpr float liftedScale = 0.75f;
    static constexpr int liftedOrder = 2;
    /// The flight back, repeated once after this many seconds in case the first was cut short.
    static constexpr float secondFlightDelay = 1;

    engine::Vec3 startPos{0, 0, 0}; ///< where it was picked up, in the world
    float mZCoord = 0;              ///< its depth when picked up
    float liftedDepth = 3;          ///< its depth while carried: behind the fish
    inline static bool checkMouse = false;
    bool triger = false; ///< the last area it entered is a bank
    /// The fish: from its fourth child on, each is a fish whose first two children carry its touch areas.
    engine::Ref<engine::Object> fish;

    /// Makes the fish touchable again and forgets any piece in hand.
    void ActivationFish();

    /// Flies the piece back to `startPos`.
    void FlyBack();

    void awake() override;
    void onPress(const engine::Touch& touch) override;
    void onDrag(const engine::Touch& touch) override;
    void onRelease(const engine::Touch& touch) override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    engine::Routine flight();
    bool overBank() const;
    void setOrder(int order);

    minigames::DragGrip grip_;
    engine::Vec3 restScale_{1, 1, 1};
    engine::RoutineId flight_;
};
