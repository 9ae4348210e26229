#pragma once
/// LoadAnimationForNews: the news page's waiting animation. A few pieces and one free spot: the
/// pieces move one after another into the free spot along a bent path, each leaving its own place
/// free for the next, so the gap wanders through the set while the page loads.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <vector>

class LoadAnimationForNews : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> _objects; ///< the moving pieces
    float speed = 10;                                  ///< progress per second along one move
    std::vector<engine::Vec3> _positions;              ///< the pieces' home places, then the free spot
    int _count = 0;                                    ///< the piece that moves next
    engine::Vec3 _transitPoaition{259.8f, -150, 0};    ///< the free spot

    /// Takes the pieces' places as their home places.
    void Initialization();

    void awake() override { Initialization(); }
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine move();
    engine::RoutineId moving_;
};
