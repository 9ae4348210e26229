#pragma once
/// The fade of a full-screen overlay picture: out of view, or into view, along the eased curve.
/// Once there it holds the end until the component is disabled.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// AnimationPool: fades an overlay picture in or out.
class AnimationPool : public engine::Component {
public:
    engine::Ref<engine::Object> convasAnimation; ///< the overlay whose picture fades

    // Fading
    /// Starts the overlay opaque and fades it to clear.
    void PlayConvasInAnimation(engine::Object& overlay);
    /// Starts the overlay clear and fades it to opaque.
    void PlayConvasOutAnimation(engine::Object& overlay);

    void update() override;

private:
    void begin(engine::Object& overlay, float from, float to);

    float target_ = 0;
    float t_ = 0;
};
