#include "shell/scene_albom.h"

#include "engine/scene/object.h"

void SceneAlbom::start() {
    if (sceneIndexLoad < 0 || sceneIndexLoad >= object().childCount()) return;
    object().child(sceneIndexLoad).setActive(true);
}
