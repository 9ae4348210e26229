#include "placement/sprite_list.h"

#include "engine/app/host.h"
#include "engine/scene/tint.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/camera_manager.h"
#include "shell/game_manager.h"
#include "shell/play_clip.h"
#include "shell/pool_object.h"
#include "shell/stat.h"
#include "shell/switch_zone.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace placement {

namespace {

const platform::Log logger("SpriteList");

/// The ItemNumbers of an ItemNumberList, in order; entries that are not plain numbers are skipped.
std::vector<int> numbersOf(std::string_view list) {
    std::vector<int> out;
    std::size_t from = 0;
    while (from <= list.size()) {
        std::size_t to = list.find('I', from);
        if (to == std::string_view::npos) to = list.size();
        std::string_view part = list.substr(from, to - from);
        int n = 0;
        auto [end, fault] = std::from_chars(part.data(), part.data() + part.size(), n);
        if (!part.empty() && fault == std::errc() && end == part.data() + part.size()) out.push_back(n);
        from = to + 1;
    }
    return out;
}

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
    for (int n : numbersOf(placedList())) {
        if (n < row.shownFirst || n > row.shownLast) continue;
        if (auto* o = entry(sprites, n - 1)) o->setActive(true);
    }
    // A placement chosen in the store or the inventory waits for this scene; the placement itself
    // belongs to the inventory, so here the request is only finished.
    if (CameraManager::index == 1) {
        CameraManager::index = 0;
        CameraManager::indexId = -1;
    }
}

} // namespace placement

void SpriteListHome::ReloadSprites() {
    using placement::entry;
    // Every channel saturates when drawn: the pictures show untinted, whatever tint they had.
    const engine::Color bright{150, 150, 150, 255};
    for (int i = 0; i <= 999; ++i)
        if (auto* o = entry(Sprites, i)) o->setActive(false);
    for (int n : placement::numbersOf(placedList())) {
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
