#pragma once
/// CloseOpenTutor: while its overlay shows, nothing under it answers touches: the listed colliders,
/// the HUD's map, store, inventory and view-clearing buttons, and every tagged collider, button and
/// talker of the scene are switched off. Hiding the overlay switches all of them on again.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

class CloseOpenTutor : public engine::Component {
public:
    std::vector<engine::Ref<engine::Collider>> colliders; ///< switched off with the rest

    void onEnable() override { lock(true); }
    void onDisable() override { lock(false); }

private:
    void lock(bool locked);
};

/// TutorCloseBut: marks a tutorial overlay's close control; it does nothing itself.
class TutorCloseBut : public engine::Component {};
