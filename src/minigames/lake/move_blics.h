#pragma once
/// A glint of light on the water, drifting slowly up and down.

#include "engine/scene/component.h"

/// MoveBlics: the glint's drift.
class MoveBlics : public engine::Component {
public:
    static constexpr float low = 0.3f, high = 0.7f;
    static constexpr float seconds = 5;

    void start() override { run(drift()); }

private:
    engine::Routine drift();
};
