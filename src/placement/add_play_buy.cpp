/*
 * Holds one pending view move in static fields, so a newer request overwrites an unserved one, and
 * the next fixed step of a live component applies it.
 */
#include "placement/add_play_buy.h"

void AddPlayBuy::request(int item, engine::Vec3 offset) {
    id = item;
    ScenePosition = offset;
    check = true;
}

void AddPlayBuy::fixedUpdate() {
    if (!check) return;
    check = false;
    // In the order of id / 1000: item 2150 gives 2, the Gard view.
    const engine::Ref<engine::Object>* views[] = {&Home, &Cafe, &Gard, &Store, &Chill};
    if (id < 0 || id > 4999) return;
    engine::Object* view = views[id / 1000]->tryGet();
    if (!view || view->childCount() == 0) return;
    engine::Vec3 p = view->child(0).position();
    view->setPosition({p.x, p.y + ScenePosition.y, p.z});
}
