#pragma once
/// Fades, or makes untouchable, an interface object and everything below it at once (a panel that
/// fades in, a locked section).

#include "engine/scene/component.h"

namespace engine::ui {

class AlphaGroup final : public Component {
public:
    float alpha = 1;           ///< multiplies the alpha of every graphic below, its own object's too
    bool interactable = true;  ///< false: the controls below take touches but do nothing
    bool blocksTouches = true; ///< false: touches pass through the graphics below to what lies behind
};

} // namespace engine::ui
