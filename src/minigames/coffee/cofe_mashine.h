#pragma once
/// A second way into the coffee-machine game from the café map: a press opens it at once, with no
/// curtain and whatever the waiting time.

#include "engine/scene/component.h"

/// CofeMashine: the direct entrance to the coffee-machine game.
class CofeMashine : public engine::Component {
public:
    static constexpr const char* returnScene = "SceneCafe";
    static constexpr const char* gameScene = "CofeMashineScene";

    void onPress(const engine::Touch& touch) override;
};
