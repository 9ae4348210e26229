// The sprite lists: a location's scene shows what the saved placed list holds of it, and a damaged item
// table leaves a location that still loads.
#include "../shell/shell_fixture.h"
#include "engine/app/host.h"
#include "engine/physics/box_collider.h"
#include "garden/fluer.h"
#include "items/item_table.h"
#include "placement/home_night_mod.h"
#include "placement/sprite_list.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/store.h"
#include "scenes/location.h"
#include "shell/camera_follow.h"
#include "shell/camera_manager.h"
#include "shell/save_system.h"
#include "shell/switch_zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

using shell::testing::ShellHost;

/// A scene with one sprite list of type `List` over map objects for the ItemNumbers `ids`, all shown.
template <class List>
List& sceneWith(ShellHost& game, std::initializer_list<int> ids) {
    // The reference returned points into the scene built here, so it is good only until the next
    // scene is shown.
    List* list = nullptr;
    game.show([&](engine::Scene& s) {
        list = &s.create("Sprite List").add<List>();
        // The table gets at least the location's own size and grows for a larger id, so a foreign
        // item such as 1200 fits in the home's table. `ids` must not be empty, since the largest
        // of an empty list is undefined.
        list->SpritesAll.resize(static_cast<std::size_t>(std::max(List::row.tableSize, std::max(ids))));
        for (int id : ids)
            list->SpritesAll[static_cast<std::size_t>(id - 1)] = engine::Ref(s.create(std::to_string(id)));
    });
    return *list;
}

std::set<int> shown(const placement::SpriteList& list) {
    std::set<int> out;
    for (std::size_t i = 0; i < list.SpritesAll.size(); ++i)
        if (list.SpritesAll[i] && list.SpritesAll[i]->activeSelf()) out.insert(static_cast<int>(i + 1));
    return out;
}

TEST(PlacementSpriteList, AScenesStartShowsItsPlacedItemsAndHidesTheRest) {
    ShellHost game;
    // Not numbers, repeats and other locations' items are passed over.
    game.host->store().setString("indToAdder", "I5Ix1I7II7I1200I2000I-3");
    // A placement waits for 181, which has no object in this scene. The start must still finish it
    // and clear both fields, or it would wait for every later location.
    CameraManager::index = 1;
    CameraManager::indexId = 181;
    auto& home = sceneWith<SpriteListHome>(game, {3, 5, 7, 1200});
    EXPECT_EQ(shown(home), (std::set<int>{5, 7, 1200})) << "the home hides only its own thousand";
    EXPECT_EQ(SwitchZone::indexScene, 0);
    EXPECT_EQ(SpriteListHome::Sprites.size(), home.SpritesAll.size());
    EXPECT_TRUE(SpriteListHome::Characters.empty());
    EXPECT_EQ(CameraManager::index, 0) << "the waiting placement is finished";
    EXPECT_EQ(CameraManager::indexId, -1);

    // 1000 is the café's and isn't in the saved list, so it is hidden. 1200 and 2000 are saved and
    // stay, and 5 lies outside the café's numbers.
    auto& cafe = sceneWith<SpriteListCafe>(game, {1000, 1200, 2000, 5});
    EXPECT_EQ(shown(cafe), (std::set<int>{1200, 2000, 5}));
    EXPECT_EQ(SwitchZone::indexScene, 1);
    EXPECT_EQ(CameraManager::indexId, -1) << "no placement waited, none is touched";
}

TEST(PlacementSpriteList, WithNothingSavedEachLocationShowsItsStarters) {
    ShellHost game;
    game.linkData({"items", "art"});
    for (int location = 0; location < items::locationCount; ++location) {
        SCOPED_TRACE(location);
        game.show([location](engine::Scene& s) { scenes::buildLocation(s, location); });
        auto lists = game.host->world().findAllOfType<placement::SpriteList>();
        ASSERT_EQ(lists.size(), 1u);
        // The expected set is read from the item table itself, so a change of starters in the data
        // needs no change here. The comparison is exact: a starter left hidden and another item
        // left shown both fail.
        std::set<int> starters;
        for (const auto& item : items::LocationTable::read(location).items)
            if (item.starter) starters.insert(item.id);
        EXPECT_EQ(shown(*lists.front()), starters);
        EXPECT_EQ(SwitchZone::indexScene, location);
    }
}

/// The outfit each visitor of the scene shows: -1 hidden, -2 shown with none.
std::map<int, int> dressed(const placement::SpriteList& list) {
    // Visitor N stands at entry N × 100, so the key is the index divided by 100. The first active
    // child among the first three gives the outfit. A hidden visitor keeps -1 without its children
    // being looked at.
    std::map<int, int> out;
    for (std::size_t i = 0; i < list.CharactersAll.size(); ++i) {
        const auto& o = list.CharactersAll[i];
        if (!o) continue;
        EXPECT_EQ(o->name, "Ch" + std::to_string(i / 100)) << "entry N × 100 holds ChN";
        int outfit = o->activeSelf() ? -2 : -1;
        for (int k = 0; k < 3 && outfit == -2 && k < o->childCount(); ++k)
            if (o->child(k).activeSelf()) outfit = k;
        out[static_cast<int>(i / 100)] = outfit;
    }
    return out;
}

TEST(PlacementSpriteList, EachLocationDressesItsOwnVisitorsFromTheWornOutfits) {
    ShellHost game;
    game.linkData({"items", "art"});
    auto& store = game.host->store();
    shell::SaveSystem::Load();
    // Everything that brings a visitor: the music corner, the window seat, the armchair and the heap
    // placed, coffee brewing, a film on and a flower cared for in each location.
    store.setString("indToAdder", "I1690I3080I4170I2210");
    // The end of the brewing is saved an hour ahead of the clock, and so are the flowers' times
    // below, so that neither runs out while the test builds its scenes.
    store.setString("CofeMashineGame",
                    std::to_string(platform::clock().nowLocal() + platform::ticks::perHour));
    store.setInt("FilmNumber", 2);
    for (int pot : {1480, 2340, 400, 4000})
        Fluer::SaveDateTime(std::to_string(pot), platform::clock().nowLocal() + platform::ticks::perHour);

    struct Case {
        const char* worn;
        std::map<int, std::map<int, int>> want; ///< by location, visitor → outfit
    };
    // A worn number is the visitor times 100 plus the outfit: 201 dresses visitor 2 in outfit 1,
    // and 1602 visitor 16 in outfit 2. Visitor 9 shows outfit 0 in the first case although no
    // number in the 900s is worn, because he depends on the heap alone.
    const Case cases[] = {
        {"100,200,300,400,500,600,700,800,1000,1100,1200,1300,1400,1500,1600",
         {{0, {{6, 0}, {10, 0}, {11, 0}, {12, 0}, {13, 0}}},
          {1, {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
          {2, {{5, 0}, {9, 0}}},
          {3, {{7, 0}, {8, 0}}},
          {4, {{14, 0}, {15, 0}, {16, 0}}}}},
        // Outside every range, damaged, or for the wrong visitor's outfits: no one is dressed; Spud
        // comes to his heap all the same.
        {"950,x,,1700,-100",
         {{0, {{6, -1}, {10, -1}, {11, -1}, {12, -1}, {13, -1}}},
          {1, {{1, -1}, {2, -1}, {3, -1}, {4, -1}}},
          {2, {{5, -1}, {9, 0}}},
          {3, {{7, -1}, {8, -1}}},
          {4, {{14, -1}, {15, -1}, {16, -1}}}}},
        {"1602,201,702,1101", {{1, {{1, -1}, {2, 1}, {3, -1}, {4, -1}}}, {4, {{14, -1}, {15, -1}, {16, 2}}}}},
    };
    for (const auto& c : cases) {
        store.setString("ClothesBuyedInLocation", c.worn);
        // Each location is built afresh after the worn list is stored, since visitors are dressed
        // when the scene starts.
        for (const auto& [location, want] : c.want) {
            SCOPED_TRACE(std::string(c.worn) + " in location " + std::to_string(location));
            game.show([location](engine::Scene& s) { scenes::buildLocation(s, location); });
            auto* list = game.host->world().findAllOfType<placement::SpriteList>().front();
            EXPECT_GE(list->CharactersAll.size(), location == 4 ? 1700u : 1400u);
            EXPECT_EQ(dressed(*list), want);
        }
    }
    // Visitor 15 was dressed in the first case and hidden in the two after it, yet the flag still
    // reads 1: being hidden for want of an outfit doesn't clear it.
    EXPECT_EQ(store.getInt("Ch15Enable"), 1) << "a flag keeps the outcome of the last start that asked";
}

TEST(PlacementSpriteList, DisableFluerTakesAPlacedFlowerOutOfCare) {
    ShellHost game;
    engine::Object *flower = nullptr, *marker = nullptr;
    game.show([&](engine::Scene& s) {
        auto& list = s.create("Sprite List").add<SpriteListGard>();
        list.SpritesAll.resize(3000);
        // The flower shares a holder with its coin and water marker, because the call reaches the
        // marker through the flower's parent. The test relies on that layout.
        auto& holder = s.create("Flower 2345");
        flower = &holder.addChild("2345");
        flower->add<engine::BoxCollider>();
        flower->add<Fluer>();
        holder.addChild("Coin");
        marker = &holder.addChild("Water");
        list.SpritesAll[2344] = engine::Ref(*flower);
        list.SpritesAll[2345] = engine::Ref(s.create("2346"));
    });
    // Switched on by hand, so that finding it off afterwards is the doing of the call below.
    marker->setActive(true);
    // The argument is the table index, not the ItemNumber: 2344 means flower 2345. The call
    // disables the component and its collider and hides the marker. An object without a flower, an
    // empty entry and an index past the table's 3000 entries each throw.
    SpriteListGard::DisableFluer(2344);
    EXPECT_FALSE(flower->get<Fluer>().enabled());
    EXPECT_FALSE(flower->get<engine::BoxCollider>().enabled());
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_ANY_THROW(SpriteListGard::DisableFluer(2345)) << "no flower there";
    EXPECT_ANY_THROW(SpriteListGard::DisableFluer(0)) << "an empty entry";
    EXPECT_ANY_THROW(SpriteListGard::DisableFluer(5000));
}

TEST(PlacementSpriteList, ADamagedItemTableLeavesALocationThatLoadsWithWhatCanBeRead) {
    ShellHost game;
    std::vector<std::string> logged;
    auto hook = platform::onLogLine([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::error) logged.emplace_back(line);
    });
    // Four faults are planted: a group whose end is a text, a group from 30 that overlaps the one
    // ending at 39, an item without an id, and item 21 with a text for its position. The group 20
    // to 39 and item 20 are sound and must survive.
    game.writeData("items/home.json", R"({"groups": [{"first": 20, "last": 39, "at": [1, 2]},
        {"first": 40, "last": "many"}, {"first": 30, "last": 45}],
        "items": [{"id": 20, "picture": "home/20"}, {"source": "C:tree"}, {"id": 21, "at": "here"}]})");
    game.writeData("items/cafe.json", "{ not json");
    game.show([](engine::Scene& s) { scenes::buildLocation(s, 0); });
    // The tables are read together, once: one line for each fault, the home's four and the café's
    // (the others are absent here).
    auto about = [&](const char* file) {
        return std::count_if(logged.begin(), logged.end(),
                             [file](const std::string& l) { return l.find(file) != std::string::npos; });
    };
    EXPECT_EQ(about("home.json"), 4);
    EXPECT_EQ(about("cafe.json"), 1);
    // The lookup by name doesn't find a hidden object, so item 20, which is no starter, is reached
    // through its table entry instead. Entry 20 is empty because item 21 was dropped.
    ASSERT_TRUE(game.host->world().find("20") == nullptr) << "built hidden";
    auto* list = game.host->world().findAllOfType<placement::SpriteList>().front();
    EXPECT_TRUE(list->SpritesAll[19]);
    EXPECT_FALSE(list->SpritesAll[20]);

    // The café's fault was already logged when the home was built, as all tables are read
    // together. With the log cleared, building the café must add no line, and the scene must still
    // stand without its items.
    logged.clear();
    game.show([](engine::Scene& s) { scenes::buildLocation(s, 1); });
    EXPECT_TRUE(logged.empty()) << "told once";
    EXPECT_TRUE(CameraFollow::Instance) << "the view still drags";
    EXPECT_NE(game.host->world().find("Сцена Кофе"), nullptr);
}

} // namespace

namespace {

TEST(PlacementSpriteList, TheHomesNightTintColoursItsRenderersOnlyAtNight) {
    ShellHost game;
    for (bool night : {false, true}) {
        // The flag is set before the scene is built, so the tint's start already sees it. It is
        // static, which is why it is put back to false at the end; otherwise later tests would run
        // at night.
        TimeSystem::NIGHTMOD = night;
        engine::render::SpriteRenderer* sprite = nullptr;
        game.show([&](engine::Scene& s) {
            sprite = &s.create("Wall").add<engine::render::SpriteRenderer>();
            s.create("Night").add<HomeNightMod>().spriteRenderers = {*sprite};
        });
        game.frames();
        EXPECT_EQ(sprite->color, night ? engine::Color(0.7f, 0.7f, 0.7f, 1) : engine::colors::white) << night;
    }
    TimeSystem::NIGHTMOD = false;
}

} // namespace
