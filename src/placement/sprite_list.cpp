#include "placement/sprite_list.h"

#include "engine/app/host.h"
#include "engine/scene/tint.h"
#include "garden/fluer.h"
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
#include "story/pool_charachter.h"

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

/// The worn OutfitNumbers as saved, cut at every ",".
std::vector<std::string> wornOutfits() {
    std::string text = engine::hasHost() ? engine::host().store().getString("ClothesBuyedInLocation") : "";
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t to; (to = text.find(',', from)) != std::string::npos; from = to + 1)
        parts.push_back(text.substr(from, to - from));
    parts.push_back(text.substr(from));
    return parts;
}

/// Sets the full-brightness colour on a shown home item's pictures: every direct child, or for a roof
/// (560 to 579), drawn in four parts two levels down, those four.
void brighten(const engine::Object& o, int n) {
    // Every channel saturates when drawn: the pictures show untinted, whatever tint they had.
    const engine::Color bright{150, 150, 150, 255};
    if (n >= 560 && n <= 579) {
        for (auto [a, b] : {std::pair{0, 0}, {1, 0}, {1, 1}, {2, 0}}) tint(o.child(a).child(b), bright);
    } else {
        for (int k = 0; k < o.childCount(); ++k) tint(o.child(k), bright);
    }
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

void SpriteList::reload(const SpriteListRow& row, const Table& sprites, const Table& characters) {
    SwitchZone::indexScene = row.location;
    std::vector<std::string> worn = wornOutfits();
    for (int i = row.hideFirst; i <= row.hideLast; ++i)
        if (auto* o = entry(sprites, i)) o->setActive(false);
    items::ItemList placed(placedList());
    for (int n : placed.numbers()) {
        if (n < row.shownFirst || n > row.shownLast) continue;
        if (auto* o = entry(sprites, n - 1)) o->setActive(true);
    }
    for (int i = row.visitorsFirst; i <= row.visitorsLast; ++i)
        if (auto* o = entry(characters, i)) o->setActive(false);
    // Each visitor's own rule decides whether the outfit the player gave it is seen; a rule that fails
    // leaves that visitor as it got, and the others are dressed all the same.
    for (const std::string& part : worn) {
        auto outfit = items::ItemList::number(part);
        if (!outfit) continue;
        for (const OutfitRange& range : row.outfits) {
            if (range.visitor == 0 || *outfit < range.first || *outfit > range.last) continue;
            try {
                PoolCharachter::RepeatCh(range.visitor, *outfit % 100, placed.entries());
            } catch (const std::exception& e) {
                logger.debug("Ch{} was not dressed in {}: {}", range.visitor, *outfit, e.what());
            }
        }
    }
    if (row.spud) {
        try {
            PoolCharachter::RepeatCh9();
        } catch (const std::exception& e) {
            logger.debug("Ch9 was not looked for: {}", e.what());
        }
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

void SpriteList::ReloadSprite() {
    const SpriteListRow& row = rowOf();
    const Table& sprites = published();
    if (row.location == 2)
        for (int i = 1999; i <= 2999; ++i)
            if (auto* o = entry(sprites, i)) o->setActive(false);
    for (int n : items::ItemList(placedList()).numbers()) {
        engine::Object* o = entry(sprites, n - 1);
        if (!o) continue;
        // The tent leaves alone what already shows.
        if (row.location == 4 && o->activeInHierarchy()) continue;
        o->setActive(true);
        if (row.location == 0) {
            try {
                brighten(*o, n);
            } catch (const std::exception& e) {
                logger.debug("the item {} was not brightened: {}", n, e.what());
            }
        }
    }
}

void SpriteList::disableFluer(const Table& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size()))
        throw std::out_of_range("no map entry " + std::to_string(index));
    sprites[static_cast<std::size_t>(index)]->get<Fluer>().Disable();
}

} // namespace placement

void SpriteListHome::ReloadSprites() {
    using placement::entry;
    for (int i = 0; i <= 999; ++i)
        if (auto* o = entry(Sprites, i)) o->setActive(false);
    for (int n : items::ItemList(placedList()).numbers()) {
        try {
            engine::Object* o = entry(Sprites, n - 1);
            if (!o) continue;
            o->setActive(true);
            placement::brighten(*o, n);
        } catch (const std::exception& e) {
            placement::logger.debug("the item {} was not shown again: {}", n, e.what());
        }
    }
}
