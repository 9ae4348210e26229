/*
 * Runs one endless routine per showing that writes the label's maxSize frame by frame. Hiding
 * stops it and puts the resting size back, since it may be cut off halfway through a swell.
 */
#include "shell/text_mooving.h"

#include "engine/scene/world.h"

#include <cmath>

void TextMooving::onEnable() {
    text = get<engine::ui::Label>();
    // The resting size is taken once: taking it again while swollen would let the text grow for good.
    if (!measured_) startSize = static_cast<int>(text->maxSize);
    measured_ = true;
    stop(pulse_);
    pulse_ = run(pulse());
}

void TextMooving::onDisable() {
    stop(pulse_);
    if (text) text->maxSize = static_cast<float>(startSize);
}

engine::Routine TextMooving::pulse() {
    float base = static_cast<float>(startSize);
    text->maxSize = base;
    for (;;) {
        // Truncation makes the size move in whole steps: with a base of 20, i = 2.7 shows 22. At
        // rate 10 each half takes half a second.
        for (float i = 0; i < 5; i += rate * engine::time().deltaTime) {
            text->maxSize = base + std::trunc(i);
            co_await engine::nextFrame();
        }
        text->maxSize = base + 5;
        for (float i = 0; i < 5; i += rate * engine::time().deltaTime) {
            text->maxSize = std::trunc(base + 5 - i);
            co_await engine::nextFrame();
        }
        text->maxSize = base;
    }
}
