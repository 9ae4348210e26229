#pragma once
/// GradientController: gives the two colours of a two-colour material ("_Color1", "_Color2") to an
/// interface image's material when it starts.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

class GradientController : public engine::Component {
public:
    // Set on the scene object
    engine::Ref<engine::ui::Image> image;
    engine::Color color1{1, 0, 0, 1};
    engine::Color color2{0, 0, 1, 1};

    void start() override;
};
