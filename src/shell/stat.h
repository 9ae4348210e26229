#pragma once
/// The scene-transition object and the location HUD, reachable from every scene: the bootstrap scene's
/// `Stat` copies its two fields into the class statics when it is created.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// Stat: the registry of the HUD and the scene-transition object.
class Stat : public engine::Component {
public:
    // Set on the scene object
    engine::Ref<engine::Object> anim;  ///< the scene-transition object
    engine::Ref<engine::Object> panel; ///< the location HUD

    // Shared with every scene
    inline static engine::Ref<engine::Object> anims;
    inline static engine::Ref<engine::Object> panels;

    void awake() override {
        anims = anim;
        panels = panel;
    }
};
