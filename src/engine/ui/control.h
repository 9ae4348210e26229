#pragma once
/// The base of interface parts that react to touches: buttons, sliders, scrollbars, scroll views and
/// text fields. Touches that land on the pictures inside a control go to the control.

#include "engine/scene/component.h"

namespace engine::ui {

class Control : public Component {
public:
    /// Apart from being enabled: a control that is not interactable still takes touches but does
    /// nothing with them.
    bool interactable = true;

    /// Interactable, enabled, shown, and inside no alpha group that is not interactable.
    bool interactive() const;
};

} // namespace engine::ui
