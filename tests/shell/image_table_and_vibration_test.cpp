// The interface image table (fitting, plain and filled entries) and the haptic ticks' busy time.
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "platform/vibrator.h"
#include "shell/covert_image_in_ui.h"
#include "shell/vibration_manager.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

using namespace shell;
using engine::ui::Image;

namespace {

// The tests call the static SetParam and the Vibrate functions against a ShellHost scene, then
// check what is left on the image, on its neighbours in the tree or in the vibrator's list of
// requests. The image fixture writes the table file and then shows the scene, since the table is
// read while the scene starts. The table, the busy flag and the request list are all static, so a
// test that depends on their starting state sets it first. Time is advanced by hand through
// game.frames(count, seconds), which puts each check on a known side of a timer's end.
std::shared_ptr<engine::render::Sprite> picture(float w, float h) {
    auto s = std::make_shared<engine::render::Sprite>();
    s->name = "item";
    s->width = w;
    s->height = h;
    return s;
}

struct ShellImageTable : ::testing::Test {
    shell::testing::ShellHost game;
    engine::Object* stand = nullptr; ///< the frame's stand-in picture
    Image* image = nullptr;

    void open(const std::string& table) {
        game.writeData("FaviconParam/position.json", table);
        game.show([this](engine::Scene& s) {
            s.create("Table").add<CovertImageInUI>();
            auto& card = s.create("Card");
            auto& frame = card.addChild("Frame");
            image = &frame.addChild("Picture").add<Image>();
            stand = &card.addChild("StandIn");
        });
    }
};

TEST_F(ShellImageTable, AnItemWithoutAnEntryIsFittedButNeverEnlarged) {
    open(R"({"items":[]})");
    // 560 × 440 comes back halved to 280 × 220, with its shape kept. 140 × 110 and 280 × 100
    // already fit and must keep their size.
    for (auto [w, h, fitW, fitH] :
         {std::array{140.f, 110.f, 140.f, 110.f}, std::array{560.f, 440.f, 280.f, 220.f},
          std::array{280.f, 100.f, 280.f, 100.f}}) {
        image->setSprite(picture(w, h));
        CovertImageInUI::SetParam(100, *image);
        EXPECT_EQ(image->rect().size(), engine::Vec2(fitW, fitH)) << w << " × " << h;
    }
    EXPECT_FALSE(stand->activeSelf());
}

TEST_F(ShellImageTable, EntriesPlaceScaleAndFillThePicture) {
    // Entry 100 names the type Filled but has specific false, so its type must be ignored. Entry
    // 102 is specific but names a type that does not exist.
    open(R"({"items":[
        {"key":"100","x":5,"y":-7,"z":0,"scale":0.5,"specific":false,"imageType":"Filled"},
        {"key":"101","x":0,"y":0,"z":0,"scale":1,"specific":true,"preserveAspect":true,"imageType":"Filled",
         "imageFillMethod":"Radial 360","fillOrigin":2,"fillAmount":0.5,"clockwise":true},
        {"key":"102","x":0,"y":0,"z":0,"scale":2,"specific":true,"preserveAspect":true,"imageType":"Wavy"}]})");
    image->setSprite(picture(300, 200));
    // Sliced is set beforehand so that Simple below can only come from SetParam, not from a
    // default.
    image->type = Image::Type::Sliced;
    CovertImageInUI::SetParam(100, *image);
    EXPECT_EQ(image->type, Image::Type::Simple);
    EXPECT_EQ(image->object().localPosition, engine::Vec3(5, -7, 0));
    // With an entry the sprite's own size is used and no fitting takes place, so 300 stays wider
    // than 280. The scale does the shrinking: 300 × 0.5 gives 150.
    EXPECT_EQ(image->rect().size(), engine::Vec2(300, 200));
    EXPECT_EQ(image->object().localScale, engine::Vec3(0.5f, 0.5f, 0));
    EXPECT_TRUE(stand->activeSelf());

    image->fillClockwise = false;
    CovertImageInUI::SetParam(101, *image);
    EXPECT_EQ(image->type, Image::Type::Filled);
    EXPECT_EQ(image->fillMethod, Image::FillMethod::Radial360);
    EXPECT_EQ(image->fillOrigin, Image::FillOrigin::Top);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.5f);
    EXPECT_TRUE(image->fillClockwise);

    image->preserveAspect = false;
    // The image is still Filled from entry 101, so this also shows that an unknown type name
    // resets it to Simple while the entry's other values are applied.
    CovertImageInUI::SetParam(102, *image);
    EXPECT_EQ(image->type, Image::Type::Simple);
    EXPECT_TRUE(image->preserveAspect);
}

TEST_F(ShellImageTable, ABrokenTableFailsAndNoTableMeansNoEntries) {
    CovertImageInUI::transformPosition.reset();
    Image plain;
    // Having no table at all is an error, unlike a table that lacks the key, which leads to
    // fitting.
    EXPECT_ANY_THROW(CovertImageInUI::SetParam(100, plain));
    // A key given twice stops the read there; the entries before it stay.
    open(R"({"items":[{"key":"100"},{"key":"100"},{"key":"200"}]})");
    ASSERT_TRUE(CovertImageInUI::transformPosition);
    // The first "100" is stored, the second ends the read, and "200" is never reached, which
    // leaves one entry.
    EXPECT_EQ(CovertImageInUI::transformPosition->size(), 1u);
}

TEST(ShellImageTableData, TheShippedTableReads) {
    shell::testing::ShellHost game;
    std::filesystem::copy(std::filesystem::path(FT_BUILD_DIR) / "data/FaviconParam",
                          game.data / "FaviconParam");
    game.show([](engine::Scene& s) { s.create("Table").add<CovertImageInUI>(); });
    ASSERT_TRUE(CovertImageInUI::transformPosition);
    EXPECT_GE(CovertImageInUI::transformPosition->size(), 3u);
    EXPECT_TRUE(game.host->world().errors().entries.empty());
}

struct ShellVibration : ::testing::Test {
    shell::testing::ShellHost game;
    void SetUp() override {
        VibrationManager::CancelVibration();
        platform::Vibrator::clearRequests();
        game.host->world().addScene("Other", [](engine::Scene&) {});
        game.show([](engine::Scene& s) { s.create("Haptics").add<VibrationManager>(); });
    }
    // Counts what reached the platform, so a dropped request adds nothing.
    std::size_t ticks() const { return platform::Vibrator::requests().size(); }
};

TEST_F(ShellVibration, OneTickAtATimeUntilItsBusyTimeIsOver) {
    VibrationManager::VibrateLight();
    // Only 10 ms have passed, well inside the busy time, so both following requests must be
    // dropped.
    game.frames(1, 0.01f);
    VibrationManager::VibrateLight();
    VibrationManager::VibrateHeavy(); // dropped, not upgraded
    ASSERT_EQ(ticks(), 1u);
    EXPECT_FLOAT_EQ(platform::Vibrator::requests()[0], 0.03f);
    game.frames(1, 0.03f); // 40 ms since the first request: its 35 ms are over
    VibrationManager::VibrateMedium();
    EXPECT_EQ(ticks(), 2u);
}

TEST_F(ShellVibration, ASceneLoadDuringTheBusyTimeDoesNotKeepTheFlagSet) {
    VibrationManager::VibrateHeavy();
    game.host->world().load("Other");
    // Six frames of 20 ms make 120 ms, past the heavy tick's 75 ms. The object that carried the
    // manager went with its scene, so the timer must not depend on it, or the flag would stay set
    // and block later ticks.
    game.frames(6, 0.02f);
    EXPECT_FALSE(VibrationManager::isVibrating);
}

TEST_F(ShellVibration, ACancelClearsAtOnceAndTheOldTimerStillClearsLater) {
    VibrationManager::VibrateHeavy(); // busy for 75 ms
    game.frames(1, 0.05f);
    VibrationManager::CancelVibration();
    VibrationManager::VibrateHeavy(); // a new tick, with its own timer
    EXPECT_EQ(ticks(), 2u);
    // The clock stands at 50 + 30 = 80 ms. By its own timer the second tick would be busy until 50
    // + 75 = 125 ms, so the flag is already down 45 ms early.
    game.frames(1, 0.03f); // the first timer ends at 75 ms and clears the flag of the second tick
    EXPECT_FALSE(VibrationManager::isVibrating);
}

} // namespace
