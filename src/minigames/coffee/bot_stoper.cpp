/*
 * Drags its object by the grip taken at the press, and zeroes its rotation at every fixed step.
 */
#include "minigames/coffee/bot_stoper.h"

#include "engine/input/touch.h"
#include "engine/scene/object.h"

void BotStoper::fixedUpdate() { object().setRotation(0); }

void BotStoper::onPress(const engine::Touch& touch) {
    mZCoord = object().position().z;
    grip_.grab(object(), touch.world);
    mOffset = grip_.offset;
}

void BotStoper::onDrag(const engine::Touch& touch) { grip_.follow(object(), touch.world); }
