#pragma once
/// The comic book's open button: it pulses while a chapter waits for today, and a tap opens the book a moment
/// later with the page sound. It sits two levels below the book object, whose child 0 holds the
/// chapters and whose audio source is the page sound.

#include "engine/scene/component.h"

/// OpenStartBook: the pulsing open button.
class OpenStartBook : public engine::Component {
public:
    /// Seconds from the tap to the opening.
    static constexpr float openDelay = 0.45f;
    /// The scale the pulse swings down to, and the scale of a pressed button.
    static constexpr float pulseLow = 0.9f, pressedScale = 0.85f;

    void start() override;
    void update() override;

    /// The button's tap.
    void Press();
    /// Hides the button and opens the book.
    void OpenPagers();

private:
    engine::Object& book() const;

    bool pulsing_ = false;
    float t_ = 0;
    float target_ = 1;
};
