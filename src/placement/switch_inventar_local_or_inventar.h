#pragma once
/// SwitchInventarLocalOrInventar: the inventory's two-position switch. At 0 a tap on a card opens its
/// preview and placing the item takes the player to its location; at 1 the tap puts the item on its
/// map or takes it off at once, and the player stays in the inventory. The choice is kept under
/// "SwitchInventarLocalOrInventar"; the knob slides between the two mode pictures.

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"

class SwitchInventarLocalOrInventar : public engine::Component {
public:
    static constexpr const char* key = "SwitchInventarLocalOrInventar";
    static constexpr float speed = 5;           ///< the slide's pace, in full slides a second
    static constexpr float stretchPace = 1.55f; ///< how much faster the knob grows and shrinks

    float value = 0; ///< the knob's place, 0 to 1
    engine::Ref<engine::ui::Scrollbar>
        scrollBar; ///< the track: its value is the knob's place, its size the knob's length
    engine::Ref<engine::ui::Button> button;
    float target = 0;                      ///< 0 or 1
    engine::Ref<engine::ui::Image> single; ///< seen at 0
    engine::Ref<engine::ui::Image> multi;  ///< seen at 1

    /// The stored position; 0 when none is stored.
    static float stored();

    void onEnable() override;
    /// The button's handler: tells the player what the new position does and slides there.
    void Sw();
    /// Slides the knob to `to` with the button off meanwhile.
    void Switch(float to, float pace) { run(slide(to, pace)); }

private:
    engine::Routine slide(float to, float pace);
};
