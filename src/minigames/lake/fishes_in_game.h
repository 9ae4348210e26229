#pragma once
/// A fish in the home's lake that tells how the lake game stands: while its waiting time runs (the
/// lake was cleaned a little while ago) child 0 shows and the fish wanders about its home; once the
/// game is free child 1 shows and it barely stirs. Before the game was ever played neither shows.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// FishesInGame: a wandering fish by the lake game's sign.
class FishesInGame : public engine::Component {
public:
    static constexpr const char* waitKey = "LakeMiniGame";
    static constexpr float stillRadius = 0.01f;
    static constexpr float shortest = 0.1f;

    float RADIUS = 1;               ///< how far it wanders
    engine::Vec3 StartPos{0, 0, 0}; ///< its home
    float x = 0, y = 0;             ///< the current target's offset
    float a = 0, b = 0;             ///< where the current leg began
    float resX = 0, resY = 0;       ///< the current target
    float i = 0;                    ///< the leg's progress

    /// How the lake game's waiting time stands now.
    enum class Wait { Never, Waiting, Free };
    static Wait lakeWait();

    void start() override;

private:
    engine::Routine wander();
    float offset();
};
