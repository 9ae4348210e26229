#pragma once
/// The black curtain that hides a scene load: it darkens, the scene loads behind it, and it clears
/// again. While it is up it takes every touch. Its object survives the load, so the fade goes on in
/// the new scene.

#include "engine/scene/component.h"
#include "engine/ui/image.h"

#include <string>

/// SpinLoadAnimation: the loading curtain.
class SpinLoadAnimation : public engine::Component {
public:
    float speed = 10;                                   ///< opacity per second
    engine::Ref<engine::ui::Image> _movebleObjectPanel; ///< the full-screen image

    /// Darkens, loads `sceneToLoad` in place of the current scene and clears again. A cover already
    /// running gives way to the new one.
    void StartAnimation(std::string sceneToLoad);
    /// Clears the curtain alone.
    void StopAnimation();

    void awake() override;

private:
    engine::Routine cover(std::string scene);
    engine::Routine uncover();
    engine::Routine fade(bool in);
    void paint(float opacity);
};
