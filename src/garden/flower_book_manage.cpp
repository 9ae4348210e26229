/*
 * Looks an id up in the item tables' book list and signals only on a match.
 */
#include "garden/flower_book_manage.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "items/item_tables.h"
#include "shell/pool_object.h"

#include <algorithm>

std::vector<std::string> FlowerBookManage::ids() { return items::ItemTables::shared().bookItems(); }

void FlowerBookManage::CheckUpdate(int id) {
    auto book = ids();
    // The list holds text, so 12 is sought as "12"; other ids end here without effect.
    if (std::ranges::find(book, std::to_string(id)) == book.end()) return;
    if (auto* sound = PoolObject::audioSourceSFXPageFlip.tryGet()) sound->play();
    if (auto* badge = PoolObject::BookFaviconStatic.tryGet()) badge->setActive(true);
}
