#pragma once
/// A switch with its label: a tap anywhere on the row turns it. On, the groove is green with a tick
/// and the knob stands right; off, it is paper with an open ring and the knob stands left.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/signal.h"

#include <functional>
#include <string>

namespace widgets {

/// Whether the switch is on, shown on its picture; flipped by a click of the button on its object.
class Toggle : public engine::Component {
public:
    engine::Ref<engine::ui::Image> knob; ///< the switch picture
    engine::ui::Signal<bool> onChanged;

    bool isOn() const { return on_; }
    /// Tells `onChanged` when the state changes.
    void setOn(bool on);
    void setOnWithoutNotify(bool on);
    void flip() { setOn(!on_); }

private:
    bool on_ = false;
};

struct ToggleOptions {
    std::string text;
    bool on = false;
    std::function<void(bool)> onChanged;
    float width = 0; ///< 0: as wide as the switch and its label need
};

struct ToggleParts {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<Toggle> toggle;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> switchImage;
    engine::Ref<engine::ui::Label> label;
};

/// A switch and its label under `parent`, centred on it until the caller places `rect`.
ToggleParts toggle(engine::Object& parent, const ToggleOptions& options);

} // namespace widgets
