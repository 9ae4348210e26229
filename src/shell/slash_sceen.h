#pragma once
/// A full-screen image that fades a scene change over two seconds: it darkens, the jump menu loads
/// the pending scene, and it clears again.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// SlashSceen: the slow fade of a scene change.
class SlashSceen : public engine::Component {
public:
    static constexpr float fadeSeconds = 2;

    // Set on the scene object
    engine::Ref<engine::Object> Start; ///< the object whose image fades

    // Shared requests, served by the next frame
    inline static float colrPos = 0;  ///< the opacity to fade to
    inline static bool check = false; ///< a fade is requested

    /// Asks for a fade to clear.
    static void ComeIn();
    /// Asks for a fade to opaque, after which the pending scene loads.
    static void ComeOut();

    void update() override;

private:
    engine::Routine fade(float opacity);
};
