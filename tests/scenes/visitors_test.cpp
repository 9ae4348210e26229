// The visitors in their locations: a visitor who is shown breathes and blinks now and then, and its
// tap area stands over it.
#include "../shell/shell_fixture.h"
#include "engine/app/host.h"
#include "engine/physics/box_collider.h"
#include "platform/store.h"
#include "scenes/location.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(ScenesVisitors, AShownVisitorBreathesAndBlinks) {
    shell::testing::ShellHost game;
    for (const char* folder : {"items", "art"})
        std::filesystem::create_directory_symlink(std::filesystem::path(FT_BUILD_DIR) / "data" / folder,
                                                  game.data / folder);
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

} // namespace
