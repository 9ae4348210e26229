#pragma once
/// Two pictures that take turns, swapping every `interval` seconds, so a decoration seems to move.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class LivelyAnimation : public engine::Component {
public:
    engine::Ref<engine::Object> image1; ///< shown first, then hidden at once
    engine::Ref<engine::Object> image2;
    float interval = 1; ///< seconds

    void start() override;

private:
    void swap();
};
