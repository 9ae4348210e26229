#pragma once
/// The plan board on the shed wall: the tools of the level, in order, each ticked once it is done.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

/// Tablo: the pots game's plan board.
class Tablo : public engine::Component {
public:
    /// The boards of levels 0, 1 and 2; each has one child per step (and arrows between them), whose
    /// child "Tick" marks it done and child "Now" marks the step to take next.
    engine::Ref<engine::Object> plan1, plan2, plan3;

    void start() override;
    /// Ticks the steps before `count` of the shown board and marks step `count` as the next.
    void mark(int count);

private:
    engine::Object* shown() const;
};
