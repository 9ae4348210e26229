#include "placement/sprite_list.h"

#include "engine/app/host.h"
#include "engine/scene/tint.h"
#include "items/item_list.h"
#include "placement/inventar_adder.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/camera_manager.h"
#include "shell/game_manager.h"
#include "shell/play_clip.h"
#include "shell/pool_object.h"
#include "shell/stat.h"
#include "shell/switch_zone.h"

namespace placement {

namespace {

const platform::Log logger("SpriteList");

engine::Object* entry(const SpriteList::Table& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    const auto& ref = table[static_cast<std::size_t>(index)];
    return ref ? ref.get() : nullptr;
}

/// Sets a colour on the drawn component of `o`, if it has one.
void tint(const engine::Object& o, engine::Color color) {
    if (auto* t = o.find<engine::Tintable>()) t->setTint(color);
}

} // namespace

std::string SpriteList::placedList() {
    if (!engine::hasHost()) return GameManager::indToAdder;
    return engine::host().store().getString("indToAdder", GameManager::indToAdder);
}

void SpriteList::start() {
    shell::playClip(Stat::anims, "inOfScene");
    shell::playClip(PoolObject::JumpMenueStatic, "DaedFon");
    publish();
    reloadRow();
}

void SpriteList::reload(const SpriteListRow& row, const Table& sprites) {
    SwitchZone::indexScene = row.location;
    for (int i = row.hideFirst; i <= row.hideLast; ++i)
        if (auto* o = entry(sprites, i)) o->setActive(false);
    for (int n : items::ItemList(placedList()).numbers()) {
        if (n < row.shownFirst || n > row.shownLast) continue;
        if (auto* o = entry(sprites, n - 1)) o->setActive(true);
    }
    // A placement chosen in the store or the inventory waits for the first location scene that loads;
    // it comes last, so it sees the rebuilt map, and the request is taken first, so it is served once.
    if (CameraManager::index == 1) {
        int id = CameraManager::indexId;
        CameraManager::index = 0;
        CameraManager::indexId = -1;
        InventarAdder::AddOnMap(id, sprites);
    }
}

} // namespace placement

void SpriteListHome::ReloadSprites() {
    using placement::entry;
    // Every channel saturates when drawn: the pictures show untinted, whatever tint they had.
    const engine::Color bright{150, 150, 150, 255};
    for (int i = 0; i <= 999; ++i)
        if (auto* o = entry(Sprites, i)) o->setActive(false);
    for (int n : items::ItemList(placedList()).numbers()) {
        try {
            engine::Object* o = entry(Sprites, n - 1);
            if (!o) continue;
            o->setActive(true);
            if (n >= 560 && n <= 579) {
                // A roof is drawn in four parts, two levels down.
                for (auto [a, b] : {std::pair{0, 0}, {1, 0}, {1, 1}, {2, 0}})
                    placement::tint(o->child(a).child(b), bright);
            } else {
                for (int k = 0; k < o->childCount(); ++k) placement::tint(o->child(k), bright);
            }
        } catch (const std::exception& e) {
            placement::logger.debug("the item {} was not shown again: {}", n, e.what());
        }
    }
}
