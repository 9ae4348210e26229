#pragma once
/// ConvasController: at each load of a location, shows either the first-run objects (a new player's
/// language picker and what follows it) or the regular ones, by the FirstRunStage ("FirstIn"); and
/// switches the main canvas for a mini-game's.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Object;
}

class ConvasController : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    // ---- set on the scene object ----------------------------------------------------------------
    ObjectRef sceneObject1, sceneObject11, sceneObject7; ///< shown to a new player
    ObjectRef sceneObject3, sceneObject4, sceneObject5;  ///< shown once the first run is past
    ObjectRef sceneObject2;                              ///< hidden for a new player; kept otherwise
    ObjectRef _mainConvas, _CofeMashineConvas, _GorshockConvas, _FishConvas;

    // ---- copies for the mini-games ---------------------------------------------------------------
    inline static ObjectRef _mainConvass, _CofeMashineConvass, _GorshockConvass, _FishConvass;
    inline static ObjectRef _sceneObject2;

    void awake() override;

    /// The age screen's confirm: the first run moves on to stage 1.
    static void SatAge();
    /// The coffee machine's canvas in place of the main one.
    static void LoadCofeMashineConvas();
    /// The pots game's canvas in place of the main one.
    static void LoadGorshockConvas();
};
