// The visitors in their locations: a visitor who is shown breathes and blinks now and then, and its
// tap area stands over it; putting on an outfit brings the player to a view of its wearer.
#include "../shell/shell_fixture.h"
#include "engine/app/host.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "items/character_items.h"
#include "placement/add_play_buy.h"
#include "platform/store.h"
#include "scenes/location.h"
#include "scenes/visitors.h"
#include "shell/change_for_locations_in.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ScenesVisitors, AShownVisitorBreathesAndBlinks) {
    shell::testing::ShellHost game;
    game.linkData({"items", "art"});
    game.host->store().setString("ClothesBuyedInLocation", "201");
    game.show([](engine::Scene& s) { scenes::buildLocation(s, 1); });
    engine::Object* iggy = game.host->world().find("Ch2");
    ASSERT_NE(iggy, nullptr);
    ASSERT_TRUE(iggy->activeSelf());
    EXPECT_EQ(iggy->tag, "Characters");
    // A talker's tap area follows whether it may talk, from the first physics step on.
    game.frames(2);
    EXPECT_TRUE(iggy->find<engine::BoxCollider>()->isActiveAndEnabled());

    float low = 10, high = 0;
    int blinks = 0;
    bool closed = false;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        game.frames(1);
        float y = iggy->child(1).localScale.y;
        low = std::min(low, y);
        high = std::max(high, y);
        bool now = iggy->child("Blink").activeSelf();
        if (now && !closed) ++blinks;
        closed = now;
    }
    EXPECT_LT(low, 1.005f);
    EXPECT_GT(high, 1.015f) << "a breath lifts the visitor a little";
    EXPECT_LT(high, 1.05f);
    EXPECT_GE(blinks, 3) << "every few seconds";
    EXPECT_LE(blinks, 12);
    EXPECT_FALSE(iggy->child(0).activeSelf()) << "only the outfit worn";
}

TEST(ScenesVisitors, WearingAnOutfitLandsOnAViewOfItsWearer) {
    // Two wide screens, where a location shows one half at a time; a nearly square one shows both.
    const engine::Vec2 screens[] = {{1600, 800}, {2100, 900}};
    for (const auto& spot : scenes::visitorSpots()) {
        const int outfit = spot.visitor * 100;
        const auto trip = CharacterItems::tripOf(outfit);
        if (spot.visitor == 9) {
            EXPECT_EQ(trip.target, 0) << "Spud wears nothing";
            continue;
        }
        ASSERT_EQ(trip.target, spot.location + 1) << "Ch" << spot.visitor << " is looked for elsewhere";
        for (auto size : screens) {
            shell::testing::ShellHost game;
            game.linkData({"items", "art"});
            engine::screen().width = static_cast<int>(size.x);
            engine::screen().height = static_cast<int>(size.y);
            ChangeForLocationsIn::pixelWidth = size.x;
            ChangeForLocationsIn::pixelHeight = size.y;
            ChangeForLocationsIn::z = size.y / 27;
            // Past the first run, whose home opens on its upper half.
            game.host->store().setInt("FirstIn", 2);
            AddPlayBuy::check = false;
            game.show([&](engine::Scene& s) {
                auto& eye = s.create("Main Camera");
                eye.localPosition = {0, -100, -10};
                eye.add<engine::render::Camera>();
                scenes::buildLocation(s, spot.location);
                // What the wardrobe's wear button does, with no store scene to leave.
                auto& card = s.create("Card").add<CharacterItems>();
                card.Id = outfit;
                card.Set();
            });
            game.frames(30);
            const auto* camera = engine::render::Camera::main();
            ASSERT_NE(camera, nullptr);
            // Found hidden or not: whether a visitor shows today is its own rule's business.
            const auto* root = game.host->world().find(scenes::locationRootName(spot.location));
            ASSERT_NE(root, nullptr);
            const auto* wearer = &root->child("View").child("Ch" + std::to_string(spot.visitor));
            // The feet and the head, at both sides: a visitor's place is 1.6 × 2.2 from its feet.
            const engine::Vec3 feet = wearer->position();
            const engine::Vec3 scale = wearer->parent()->lossyScale();
            for (auto corner : {engine::Vec2{-0.8f, 0}, engine::Vec2{0.8f, 2.2f}}) {
                auto at =
                    camera->worldToWindow({feet.x + corner.x * scale.x, feet.y + corner.y * scale.y, feet.z});
                EXPECT_TRUE(at.x >= 0 && at.x <= size.x && at.y >= 0 && at.y <= size.y)
                    << "Ch" << spot.visitor << " at " << size.x << "x" << size.y << ": " << at.x << ", "
                    << at.y;
            }
        }
    }
}

} // namespace
