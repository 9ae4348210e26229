#pragma once
/// A text that breathes: its largest best-fit size climbs by 5 and falls back, over and over.

#include "engine/scene/component.h"
#include "engine/ui/label.h"

class OscillatingValue : public engine::Component {
public:
    engine::Ref<engine::ui::Label> text;
    float minValue = 70; ///< taken from the text's largest size when made
    float maxValue = 75;
    float speed = 1; ///< size steps per second
    float time = 0;

    void awake() override;
    void update() override;
};
