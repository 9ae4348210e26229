#pragma once
/// A slider of the kit: a groove, the gold fill up to the knob and a knob to drag, on a strip as tall
/// as a touch target so that it is easy to take hold of.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"

#include <functional>

namespace widgets {

/// Keeps a slider's fill reaching from the groove's start to the knob's middle, whatever the value.
class SliderFill : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Rect> fill;
    float inset = 0; ///< from the groove's ends to the farthest the knob's middle goes

    void lateUpdate() override;
};

struct SliderOptions {
    float value = 0.5f;
    float minValue = 0;
    float maxValue = 1;
    float width = 360;
    std::function<void(float)> onChanged;
};

struct SliderParts {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::Image> track;
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<engine::ui::Image> knob;
};

/// A slider under `parent`, centred on it until the caller places `rect`.
SliderParts slider(engine::Object& parent, const SliderOptions& options);

} // namespace widgets
