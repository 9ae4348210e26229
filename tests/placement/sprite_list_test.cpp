// The sprite lists: a location's scene shows what the saved placed list holds of it, and a damaged item
// table leaves a location that still loads.
#include "../shell/shell_fixture.h"
#include "engine/app/host.h"
#include "items/item_table.h"
#include "placement/home_night_mod.h"
#include "placement/sprite_list.h"
#include "platform/log.h"
#include "platform/store.h"
#include "scenes/location.h"
#include "shell/camera_follow.h"
#include "shell/camera_manager.h"
#include "shell/switch_zone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using shell::testing::ShellHost;

/// A scene with one sprite list of type `List` over map objects for the ItemNumbers `ids`, all shown.
template <class List>
List& sceneWith(ShellHost& game, std::initializer_list<int> ids) {
    List* list = nullptr;
    game.show([&](engine::Scene& s) {
        list = &s.create("Sprite List").add<List>();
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
    CameraManager::index = 1;
    CameraManager::indexId = 181;
    auto& home = sceneWith<SpriteListHome>(game, {3, 5, 7, 1200});
    EXPECT_EQ(shown(home), (std::set<int>{5, 7, 1200})) << "the home hides only its own thousand";
    EXPECT_EQ(SwitchZone::indexScene, 0);
    EXPECT_EQ(SpriteListHome::Sprites.size(), home.SpritesAll.size());
    EXPECT_TRUE(SpriteListHome::Characters.empty());
    EXPECT_EQ(CameraManager::index, 0) << "the waiting placement is finished";
    EXPECT_EQ(CameraManager::indexId, -1);

    auto& cafe = sceneWith<SpriteListCafe>(game, {1000, 1200, 2000, 5});
    EXPECT_EQ(shown(cafe), (std::set<int>{1200, 2000, 5}));
    EXPECT_EQ(SwitchZone::indexScene, 1);
    EXPECT_EQ(CameraManager::indexId, -1) << "no placement waited, none is touched";
}

TEST(PlacementSpriteList, WithNothingSavedEachLocationShowsItsStarters) {
    ShellHost game;
    for (const char* folder : {"items", "art"})
        std::filesystem::create_directory_symlink(std::filesystem::path(FT_BUILD_DIR) / "data" / folder,
                                                  game.data / folder);
    for (int location = 0; location < items::locationCount; ++location) {
        SCOPED_TRACE(location);
        game.show([location](engine::Scene& s) { scenes::buildLocation(s, location); });
        auto lists = game.host->world().findAllOfType<placement::SpriteList>();
        ASSERT_EQ(lists.size(), 1u);
        std::set<int> starters;
        for (const auto& item : items::LocationTable::read(location).items)
            if (item.starter) starters.insert(item.id);
        EXPECT_EQ(shown(*lists.front()), starters);
        EXPECT_EQ(SwitchZone::indexScene, location);
    }
}

TEST(PlacementSpriteList, ADamagedItemTableLeavesALocationThatLoadsWithWhatCanBeRead) {
    ShellHost game;
    std::vector<std::string> logged;
    auto hook = platform::onLogLine([&](platform::LogLevel level, std::string_view line) {
        if (level == platform::LogLevel::error) logged.emplace_back(line);
    });
    game.writeData("items/home.json", R"({"groups": [{"first": 20, "last": 39, "at": [1, 2]},
        {"first": 40, "last": "many"}, {"first": 30, "last": 45}],
        "items": [{"id": 20, "picture": "home/20"}, {"source": "C:tree"}, {"id": 21, "at": "here"}]})");
    game.writeData("items/cafe.json", "{ not json");
    game.show([](engine::Scene& s) { scenes::buildLocation(s, 0); });
    EXPECT_EQ(logged.size(), 4u) << "one line for each fault";
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.front().find("home.json"), std::string::npos) << logged.front();
    ASSERT_TRUE(game.host->world().find("20") == nullptr) << "built hidden";
    auto* list = game.host->world().findAllOfType<placement::SpriteList>().front();
    EXPECT_TRUE(list->SpritesAll[19]);
    EXPECT_FALSE(list->SpritesAll[20]);

    logged.clear();
    game.show([](engine::Scene& s) { scenes::buildLocation(s, 1); });
    EXPECT_EQ(logged.size(), 1u);
    EXPECT_TRUE(CameraFollow::Instance) << "the view still drags";
    EXPECT_NE(game.host->world().find("Сцена Кофе"), nullptr);
}

} // namespace

namespace {

TEST(PlacementSpriteList, TheHomesNightTintColoursItsRenderersOnlyAtNight) {
    ShellHost game;
    for (bool night : {false, true}) {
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
