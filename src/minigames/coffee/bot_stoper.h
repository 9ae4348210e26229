#pragma once
/// A piece of the coffee machine the finger may drag about freely: it follows the finger whether or
/// not a pour is running, stays where it is let go, and never turns.

#include "engine/scene/component.h"
#include "minigames/drag_grip.h"

/// BotStoper: a freely dragged, upright piece.
class BotStoper : public engine::Component {
public:
    engine::Vec3 mOffset{0, 0, 0}; ///< from the finger to the piece when pressed
    float mZCoord = 0;             ///< its depth when pressed

    void fixedUpdate() override;
    void onPress(const engine::Touch& touch) override;
    void onDrag(const engine::Touch& touch) override;

private:
    minigames::DragGrip grip_;
};
