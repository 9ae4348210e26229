#pragma once
/// How every result panel of the timed mini-games opens: the panel grows from nothing to its full size
/// along the shared easing curve in a third of a second, while the screen behind it shades to a deep
/// pond green.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace minigames {

/// ResultPop: on the result panel's root; plays each time the root is shown.
class ResultPop : public engine::Component {
public:
    static constexpr float seconds = 1.0f / 3;
    static constexpr engine::Color shade{0, 0.1981132f, 0.007311236f, 0.4745098f};

    engine::Ref<engine::Object> panel;       ///< what grows
    engine::Ref<engine::ui::Image> backdrop; ///< what shades

    void onEnable() override;

private:
    engine::Routine pop();
    /// Panel and backdrop at `share` of the way (0..1).
    void paint(float share);
};

} // namespace minigames
