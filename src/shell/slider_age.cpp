#include "shell/slider_age.h"

#include "engine/app/host.h"
#include "engine/ui/label.h"
#include "engine/ui/scrollbar.h"
#include "platform/store.h"

#include <cfenv>
#include <cmath>
#include <string>

void SliderAge::awake() {
    if (!scrollbar) scrollbar = find<engine::ui::Scrollbar>();
}

int SliderAge::ageAt(float value) {
    // nearbyint rounds ties to the even neighbour in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(value) * 100));
}

void SliderAge::fixedUpdate() {
    if (!scrollbar) return;
    int age = ageAt(scrollbar->value());
    if (text) text->text = std::to_string(age) + "+";
    engine::host().store().setInt("PlayerAge", age);
}
