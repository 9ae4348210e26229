#pragma once
/// A fish swimming to and fro along its path across the lake. Now and then it turns early, and after
/// each turn it swims slowly until something hurries it.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// FishLogic: one fish's swimming.
class FishLogic : public engine::Component {
public:
    static constexpr float calmSpeed = 0.25f;
    static constexpr float slowest = 0.125f, fastest = 0.55f;
    /// A fish further than this from its path's far end may be asked to turn early.
    static constexpr float turnRoom = 2.5f;

    float speed = calmSpeed;                                                          ///< legs per second
    float startPositionX = 0, startPositionY = 0, endPositionX = 0, endPositionY = 0; ///< the leg
    engine::Ref<engine::Object> endPoint; ///< the far end of the path
    /// The y and z angles (degrees) when swimming out (1, 2) and back (3, 4); a y angle of 180 faces
    /// the fish the other way.
    float rotation1 = 0, rotation2 = 0, rotation3 = 180, rotation4 = 0;
    bool reversFish = false; ///< a turn is asked for
    float timeRevers = 3;    ///< seconds until the next asked turn
    engine::Ref<engine::Object> startPoint, target;
    bool steight = true;
    float startPositionXPermonent = 0, startPositionYPermonent = 0;
    float endPositionXPermonent = 0, endPositionYPermonent = 0;

    /// Asks the fish to turn at its next step, with a new pace and a new wait for the turn after.
    void ChangeVector();

    void start() override;

private:
    engine::Routine swim();
    void face(float yAngle, float zAngle);

    float baseScaleX_ = 1;
};
