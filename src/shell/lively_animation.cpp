#include "shell/lively_animation.h"

void LivelyAnimation::start() {
    image1->setActive(true);
    image2->setActive(false);
    swap();
    // A zero interval would swap without end within one frame.
    if (interval > 0) invokeRepeating(&LivelyAnimation::swap, interval, interval);
}

void LivelyAnimation::swap() {
    if (image1) image1->setActive(!image1->activeSelf());
    if (image2) image2->setActive(!image2->activeSelf());
}
