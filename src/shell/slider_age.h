#pragma once
/// SliderAge: the age screen's slider. Once a physics step its label shows the age picked ("57+") and
/// the age is kept under "PlayerAge".

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Label;
class Scrollbar;
} // namespace engine::ui

class SliderAge : public engine::Component {
public:
    engine::Ref<engine::ui::Label> text;          ///< the label under the slider
    engine::Ref<engine::ui::Scrollbar> scrollbar; ///< found on the same object when not set

    void awake() override;
    void fixedUpdate() override;

    /// The age a slider position (0..1) stands for: the position in hundredths, ties to the even one.
    static int ageAt(float value);
};
