#pragma once
/// The level steps that the pots game's success panel buttons take.

#include "engine/scene/component.h"

/// ButtonNextLevel: moves the pots game's stored level on.
class ButtonNextLevel : public engine::Component {
public:
    /// The next level ("GorshocCount" + 1). Bound only beside the single payout: the doubled payout's
    /// reward moves the level on by itself.
    static void NextLevel();
    /// Back to the first level, after the prize screen.
    static void NextLevelLast();
};
