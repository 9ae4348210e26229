#pragma once
/// A second way into the pots game from the garden: a press opens it at once, with no curtain and
/// whatever the waiting time.

#include "engine/scene/component.h"

/// LoadGardSceneMiniGame: the direct entrance to the pots game.
class LoadGardSceneMiniGame : public engine::Component {
public:
    static constexpr const char* returnScene = "SceneGard";
    static constexpr const char* gameScene = "GorshockGame";

    void onPress(const engine::Touch& touch) override;
};
