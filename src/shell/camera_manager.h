#pragma once
/// CameraManager: the first scene's component. It sets the frame rate for the whole run and replaces
/// the first scene with the home; its statics hold the PendingPlacement: an item chosen in the store
/// that waits for its location scene to load.

#include "engine/scene/component.h"

class CameraManager : public engine::Component {
public:
    inline static int index = 0;    ///< 1 while a placement waits
    inline static int indexId = -1; ///< the ItemNumber waiting to be placed

    void awake() override;
};
