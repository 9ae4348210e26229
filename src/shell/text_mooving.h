#pragma once
/// A text that swells by 5 sizes and shrinks back once a second, for as long as it is shown.

#include "engine/scene/component.h"
#include "engine/ui/label.h"

/// TextMooving: a pulsing text.
class TextMooving : public engine::Component {
public:
    static constexpr float rate = 10; ///< size steps per second

    engine::Ref<engine::ui::Label> text; ///< its own
    int startSize = 0;                   ///< the size it rests at

    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine pulse();

    engine::RoutineId pulse_;
    bool measured_ = false;
};
