#pragma once
/// The album scene's opener: it shows the page chosen before the album was loaded. The choice is
/// kept, so every later visit opens the same page until another one is chosen.

#include "engine/scene/component.h"

/// SceneAlbom: opens the chosen album page.
class SceneAlbom : public engine::Component {
public:
    /// The page (a child of this object) to open; -1 while none was ever chosen.
    inline static int sceneIndexLoad = -1;

    void start() override;
};
