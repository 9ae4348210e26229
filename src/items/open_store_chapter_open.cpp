/*
 * Both methods switch one shared canvas, and do nothing while that reference is empty.
 */
#include "items/open_store_chapter_open.h"

#include "shell/pool_object.h"

void OpenStoreChapterOpen::OpenStore() {
    if (auto* canvas = PoolObject::canvasInvenatarStoreStatic.tryGet()) canvas->setEnabled(true);
}

void OpenStoreChapterOpen::CloseStore() {
    if (auto* canvas = PoolObject::canvasInvenatarStoreStatic.tryGet()) canvas->setEnabled(false);
}
