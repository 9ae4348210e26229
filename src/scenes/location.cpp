// The location scenes: root (screen fitting) → view (dragged, y −95 at rest on the lower half) →
// holder → drag surface, and the map objects under the view.

#include "scenes/location.h"

#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "items/item_tables.h"
#include "placement/add_play_buy.h"
#include "placement/map_picture.h"
#include "scenes/hints.h"
#include "scenes/lake_scene.h"
#include "scenes/lake_view.h"
#include "scenes/minigame_signs.h"
#include "scenes/visitors.h"
#include "shell/animation_update_manager.h"
#include "shell/camera_follow.h"
#include "shell/change_for_locations_out.h"
#include "shell/localization_manager.h"
#include "story/start_scene_position.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace scenes {

namespace {

/// The view's rest on the lower half.
constexpr float viewRest = -95;
/// The drag surface covers the whole map and more, whatever the screen's shape, and lies behind
/// every item, so that a touch on an item reaches the item.
constexpr engine::Vec2 dragSize{60, 30};
constexpr float dragDepth = 5;

/// The child path of a part named "<picture>_<a>_<b>": children a, then b. Roofs are laid out so.
std::optional<std::pair<int, int>> partSlot(const std::string& picture) {
    auto last = picture.rfind('_');
    if (last == std::string::npos || last == 0) return std::nullopt;
    auto before = picture.rfind('_', last - 1);
    if (before == std::string::npos) return std::nullopt;
    int a = 0, b = 0;
    auto digits = [](std::string_view s, int& n) {
        auto [end, fault] = std::from_chars(s.data(), s.data() + s.size(), n);
        return !s.empty() && fault == std::errc() && end == s.data() + s.size();
    };
    std::string_view p = picture;
    if (!digits(p.substr(before + 1, last - before - 1), a) || !digits(p.substr(last + 1), b))
        return std::nullopt;
    return std::pair{a, b};
}

/// A child of `parent` by index, made (with its siblings before it) when it is not there yet.
engine::Object& childAt(engine::Object& parent, int index) {
    while (parent.childCount() <= index) parent.addChild(std::to_string(parent.childCount()));
    return parent.child(index);
}

void addPicture(engine::Object& on, const std::string& picture, int order) {
    auto& sprite = on.add<engine::render::SpriteRenderer>();
    sprite.sortingOrder = order;
    on.add<placement::MapPicture>().picture = picture;
}

engine::Object& mapObject(engine::Object& view, const items::LocationTable& table, const items::Item& item) {
    items::MapPoint at = table.placeOf(item);
    engine::Object* parent = &view;
    engine::Vec3 place{at.x, at.y, 0};
    if (item.flower) {
        // The flower's coin mark and water marker will stand beside it, under this holder.
        parent = &view.addChild("Flower " + std::to_string(item.id));
        parent->localPosition = place;
        place = {0, 0, 0};
    }
    auto& o = parent->addChild(std::to_string(item.id));
    o.localPosition = place;
    o.setActive(false);
    int order = table.orderOf(item);
    if (item.parts.empty()) {
        addPicture(o.addChild("0"), item.picture, order);
        return o;
    }
    for (std::size_t k = 0; k < item.parts.size(); ++k) {
        const auto& part = item.parts[k];
        engine::Object* holder = nullptr;
        if (auto slot = partSlot(part.picture))
            holder = &childAt(childAt(o, slot->first), slot->second);
        else
            holder = &childAt(o, static_cast<int>(k));
        holder->localPosition = {part.at.x, part.at.y, 0};
        addPicture(*holder, part.picture, order + part.order);
    }
    return o;
}

template <class List>
void addSpriteList(engine::Scene& scene, placement::SpriteList::Table map,
                   placement::SpriteList::Table visitors) {
    auto& list = scene.create("Sprite List").add<List>();
    list.SpritesAll = std::move(map);
    list.CharactersAll = std::move(visitors);
}

} // namespace

const char* locationRootName(int location) {
    switch (location) {
    case 0:
        return "Home";
    case 1:
        return ChangeForLocationsOut::cafeRootName;
    case 2:
        return "Garden";
    case 3:
        return "Store";
    case 4:
        return "Tent";
    default:
        return "Location";
    }
}

placement::SpriteList::Table buildLocationMap(engine::Object& view, const items::LocationTable& table,
                                              int size) {
    placement::SpriteList::Table map(static_cast<std::size_t>(std::max(size, 0)));
    for (const auto& item : table.items) {
        if (item.id < 1) continue;
        auto& o = mapObject(view, table, item);
        if (static_cast<std::size_t>(item.id) > map.size()) map.resize(static_cast<std::size_t>(item.id));
        map[static_cast<std::size_t>(item.id - 1)] = engine::Ref<engine::Object>(o);
    }
    return map;
}

void buildLocation(engine::Scene& scene, int location) {
    // The tables read once for the whole game, not this location's file again at every entry.
    const auto& table = items::ItemTables::shared().locations.at(static_cast<std::size_t>(location));

    auto& root = scene.create(locationRootName(location));
    root.add<ChangeForLocationsOut>();
    auto& view = root.addChild("View");
    view.localPosition = {0, viewRest, 0};
    if (location == 0) view.add<StartScenePosition>();
    auto& surface = view.addChild("Holder").addChild("Drag");
    // Not tagged "Collider": clearing the view for a look around locks the items, not the drag, and
    // every prompt or overlay that must stop the drag covers the screen.
    surface.localPosition = {0, 0, dragDepth};
    surface.add<engine::BoxCollider>().size = dragSize;
    surface.add<CameraFollow>().GOnject = engine::Ref<engine::Object>(view);
    // A newly placed item's half of the map comes into view: the view is set from its first child,
    // which stands at the rest while the scene opens.
    auto& nudge = root.add<AddPlayBuy>();
    engine::Ref<engine::Object>* views[] = {&nudge.Home, &nudge.Cafe, &nudge.Gard, &nudge.Store,
                                            &nudge.Chill};
    if (location >= 0 && location < items::locationCount) *views[location] = view;

    int size = location >= 0 && location < items::locationCount
                   ? placement::spriteListRows[static_cast<std::size_t>(location)].tableSize
                   : 0;
    auto map = buildLocationMap(view, table, size);
    placeMiniGameSigns(view, location);
    auto visitors = buildVisitors(
        scene, view, location,
        size > 0 ? placement::spriteListRows[static_cast<std::size_t>(location)].visitorTableSize : 0);
    // The lake's living details belong with its game.
    if (location == 0 && engine::world().hasScene(lakeScene)) buildHomeLake(view);
    switch (location) {
    case 0:
        addSpriteList<SpriteListHome>(scene, std::move(map), std::move(visitors));
        break;
    case 1:
        addSpriteList<SpriteListCafe>(scene, std::move(map), std::move(visitors));
        break;
    case 2:
        addSpriteList<SpriteListGard>(scene, std::move(map), std::move(visitors));
        break;
    case 3:
        addSpriteList<SpriteListStore>(scene, std::move(map), std::move(visitors));
        break;
    case 4:
        addSpriteList<SpriteListChill>(scene, std::move(map), std::move(visitors));
        break;
    default:
        break;
    }
    // The hints speak: a location drawn on its own, with nobody to translate, goes without them.
    if (engine::world().findWithTag(shell::LocalizationManager::Tag))
        buildLocationHints(scene, location, view);
    scene.create("Animations").add<AnimationUpdateManager>();
}

} // namespace scenes
