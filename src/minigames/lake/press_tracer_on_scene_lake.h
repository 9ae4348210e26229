#pragma once
/// The lake's water: a finger held on it makes a fish that it slides onto cost a heart.

#include "engine/scene/component.h"
#include "minigames/lake/fish_health.h"

/// PressTracerOnSceneLake: the press on the lake's background.
class PressTracerOnSceneLake : public engine::Component {
public:
    void onPress(const engine::Touch&) override { FishHealth::checkPress = true; }
    void onRelease(const engine::Touch&) override { FishHealth::checkPress = false; }
};
