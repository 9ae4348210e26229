// The toast: its texts and their times. The achievement popup: its timeline, its icon and numbers,
// and its resting place when the window changes.
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scrollbar.h"
#include "shell/alert_tablo.h"
#include "shell/localization_manager.h"
#include "shell/missing_text_key.h"
#include "shell/review_google.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The step of one simulated frame in seconds, used both to run the game and to advance the test's
// clock so that the two stay together.
constexpr float frame = 1.0f / 60;

// Builds a board with a toast and an achievement popup and moves it through time frame by frame.
// The raw pointers belong to the scene that game owns and stay valid while that scene is loaded.
// Times given to until count from the start of the test, not from the last call.
struct ShellToast : ::testing::Test {
    shell::testing::ShellHost game;
    AlertTablo* board = nullptr;
    Object* toast = nullptr;
    Object* popup = nullptr;
    ui::Label* toastLabel = nullptr;
    ui::Label* target = nullptr;
    ui::Label* current = nullptr;
    ui::Scrollbar* bar = nullptr;
    ui::Image* icon = nullptr;
    float clock = 0; ///< seconds since the test's first call

    void SetUp() override {
        // The window's size is global and the layout depends on it, so it is set before the scene
        // is built and put back in TearDown.
        screen().width = 1600;
        screen().height = 800;
        // The texts are written before the scene is made, because the translator loads its
        // language while the scene is being built.
        game.writeData("Localization/en_US.json",
                       R"({"items":[{"k":"NotEnoughMoney","v":"Not enough coins"}]})");
        game.show([this](Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
            auto& canvas = s.create("Canvas");
            canvas.add<ui::Canvas>().order = ui::Canvas::toastOrder;
            auto& root = canvas.addChild("Board");
            ui::Rect::of(root).fillParent();
            toast = &root.addChild("Toast");
            auto& place = ui::Rect::of(*toast);
            place.anchorMin = place.anchorMax = {0.5f, 1};
            place.anchoredPosition = {0, -150};
            place.sizeDelta = {900, 120};
            toastLabel = &toast->addChild("Text").add<ui::Label>();
            // The toast starts hidden, while the popup is left active: it waits above the screen
            // and is not switched off between uses.
            toast->setActive(false);
            popup = &root.addChild("Achievement");
            ui::Rect::of(*popup).sizeDelta = {900, 300};
            icon = &popup->addChild("Icon").add<ui::Image>();
            target = &popup->addChild("Target").add<ui::Label>();
            auto& track = popup->addChild("Bar");
            bar = &track.add<ui::Scrollbar>();
            auto& handle = track.addChild("Handle");
            bar->handle = &ui::Rect::of(handle);
            // The label for the current value sits three levels below the bar's handle, so it
            // travels with the handle as the bar fills.
            current = &handle.addChild("a").addChild("b").addChild("Value").add<ui::Label>();
            // The board is added last and gets no references from here, so it has to find its
            // parts in the tree built above. Changing the order or depth of these children can
            // break that search.
            board = &root.add<AlertTablo>();
        });
    }

    void TearDown() override {
        screen().width = 1600;
        screen().height = 800;
    }

    /// Runs frames until `seconds` since the start.
    void until(float seconds) {
        // Stops at the last whole frame that does not pass the given time. The small tolerance
        // absorbs the rounding of repeated additions: from 0, until(1) runs 60 frames and not 59.
        while (clock + frame <= seconds + 1e-4f) {
            game.frames(1, frame);
            clock += frame;
        }
    }
    // Where the toast's anchor puts it: the middle of the top edge, 150 units down, on a canvas
    // 1080 units high whatever the window's size. The popup is expected to rest at the same point.
    Vec2 toastPlace() const { return {screen().canvasWidth() / 2, 1080 - 150}; }
    Vec2 popupPlace() const { return {popup->position().x, popup->position().y}; }
};

// A sprite with a size and no picture, which is enough because the tests look at the icon's
// measures.
std::shared_ptr<const render::Sprite> spriteOf(float w, float h) {
    auto s = std::make_shared<render::Sprite>();
    s->width = w;
    s->height = h;
    return s;
}

} // namespace

TEST_F(ShellToast, ANewerToastRunsItsOwnFullTime) {
    board->ShowText("first");
    until(1);
    board->ShowText("second");
    EXPECT_TRUE(toast->activeSelf());
    // A toast lasts about 2.5 seconds. The first would end near 2.5 and the second, shown at 1,
    // near 3.5, so at 3.4 the first one's time has passed without hiding the second.
    until(3.4f);
    EXPECT_EQ(board->GetCurentText(), "second");
    EXPECT_TRUE(toast->activeSelf());
    until(3.6f);
    EXPECT_FALSE(toast->activeSelf());
    // The text is emptied together with the hiding, so a later added text does not join an old
    // message.
    EXPECT_EQ(board->GetCurentText(), "");
}

TEST_F(ShellToast, AnAddedTextJoinsTheShownOneForTwentySeconds) {
    board->ShowText("Saved to ");
    board->ShowTextPluse("the gallery");
    // The added text replaces the short time of ShowText with twenty seconds. The toast must
    // therefore outlive the 2.5 seconds that the first call had set.
    until(19.9f);
    EXPECT_EQ(toastLabel->text, "Saved to the gallery");
    EXPECT_TRUE(toast->activeSelf());
    until(20.1f);
    EXPECT_FALSE(toast->activeSelf());
}

TEST_F(ShellToast, AKeyShowsInTheLanguageAndAMissingOneKeepsTheShownToast) {
    board->Show("NotEnoughMoney");
    EXPECT_EQ(toastLabel->text, "Not enough coins");
    EXPECT_EQ(toastLabel->style.family, shell::Font::Roman().family);
    until(1);
    // The missing key throws before the shown text is touched. Four seconds after the failed call
    // the old message is still on the screen.
    EXPECT_THROW(board->Show("NoSuchKey"), shell::MissingTextKey);
    until(5);
    EXPECT_EQ(toastLabel->text, "Not enough coins");
    EXPECT_TRUE(toast->activeSelf());
}

TEST_F(ShellToast, IconsAreFittedAndNumbersWrittenShort) {
    struct Fit {
        Vec2 pixels, shown;
    };
    // Icons fit into 280 by 220 with their shape kept, by the smaller of the two ratios. 560x220
    // gives 0.5 and 1, so it is halved; 70x55 gives 4 both ways and grows; 100x440 gives 2.8 and
    // 0.5, so its height decides.
    for (Fit f : {Fit{{560, 220}, {280, 110}}, {{70, 55}, {280, 220}}, {{100, 440}, {50, 220}}}) {
        Vec2 got = AlertTablo::fittedIconSize(f.pixels);
        EXPECT_FLOAT_EQ(got.x, f.shown.x) << f.pixels.x;
        EXPECT_FLOAT_EQ(got.y, f.shown.y) << f.pixels.x;
    }
    EXPECT_EQ(AlertTablo::numberText(50), "50");
    EXPECT_EQ(AlertTablo::numberText(2.5f), "2.5");
    EXPECT_EQ(AlertTablo::numberText(-3), "-3");
    // A million must be written out in full, where a format with six significant digits would turn
    // to an exponent.
    EXPECT_EQ(AlertTablo::numberText(1000000), "1000000");
}

TEST_F(ShellToast, ThePopupSlidesInFillsHoldsAndLeavesAndRefusesASecond) {
    board->AchiveAnimation(spriteOf(560, 220), 5, 20);
    board->AchiveAnimation(spriteOf(70, 55), 1, 2); // refused: the first is under way
    Vec2 rest = toastPlace();
    EXPECT_FLOAT_EQ(popupPlace().y, rest.y + 400);
    EXPECT_FLOAT_EQ(icon->rect().size().x, 280);
    // The height tells the two calls apart: 110 belongs to the first sprite, while the refused one
    // would have given 220.
    EXPECT_FLOAT_EQ(icon->rect().size().y, 110);
    EXPECT_EQ(target->text, "20");
    EXPECT_EQ(current->text, "5");
    EXPECT_FLOAT_EQ(bar->handleSize(), 0);

    until(0.5f);
    // Halfway through the one-second slide, 200 of the 400 units are left. An even slide covers
    // about 6.7 units a frame, so the tolerance of 8 allows for one frame.
    EXPECT_NEAR(popupPlace().y, rest.y + 200, 8);
    until(1.0f);
    EXPECT_FLOAT_EQ(bar->handleSize(), 0);
    EXPECT_NEAR(popupPlace().x, rest.x, 0.01f);
    EXPECT_NEAR(popupPlace().y, rest.y, 0.01f);
    board->ShowText("a toast meanwhile");
    until(1.51f);
    // The bar fills during the second after the arrival, up to 5 / 20 = 0.25, so half a second in
    // it stands near 0.125.
    EXPECT_NEAR(bar->handleSize(), 0.125f, 0.01f);
    until(2.05f);
    EXPECT_FLOAT_EQ(bar->handleSize(), 0.25f);
    until(3.9f);
    EXPECT_TRUE(board->blockAchiv);
    // The toast shown at 1 second has come and gone by now, and the popup has kept its place and
    // its timing.
    EXPECT_FALSE(toast->activeSelf());
    EXPECT_NEAR(popupPlace().y, rest.y, 0.01f);
    until(4.1f);
    // blockAchiv is released at about 4 seconds, when the hold is over. The popup then rises out
    // of view and stays active there, with its bar still filled.
    EXPECT_FALSE(board->blockAchiv);
    until(5.2f);
    EXPECT_NEAR(popupPlace().y, rest.y + 400, 0.01f);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_FLOAT_EQ(bar->handleSize(), 0.25f);
}

TEST_F(ShellToast, ThePopupKeepsToTheToastPanelWhenTheWindowChanges) {
    board->AchiveAnimation(spriteOf(70, 55), 1, 2);
    until(1.5f);
    screen().width = 2520;
    screen().height = 1080;
    // The popup is already at rest when the window changes, so its place must be worked out again
    // during the hold and not just at the start.
    until(1.6f);
    EXPECT_NEAR(popupPlace().x, toastPlace().x, 0.01f);
    EXPECT_NEAR(popupPlace().y, toastPlace().y, 0.01f);
    until(6);
    screen().width = 1024;
    screen().height = 768;
    // The first popup has ended by 6 seconds, so this one is accepted. It takes its start and its
    // rest from the new window's size at once.
    board->AchiveAnimation(spriteOf(70, 55), 2, 2);
    EXPECT_NEAR(popupPlace().x, toastPlace().x, 0.01f);
    EXPECT_NEAR(popupPlace().y, toastPlace().y + 400, 0.01f);
    until(7.2f);
    EXPECT_NEAR(popupPlace().x, toastPlace().x, 0.01f);
    EXPECT_NEAR(popupPlace().y, toastPlace().y, 0.01f);
}

TEST_F(ShellToast, APopupRestingLowStartsAndEndsWhollyAboveTheScreen) {
    // The toast stands at the bottom: 400 units above it is still on the screen.
    auto& place = ui::Rect::of(*toast);
    place.anchorMin = place.anchorMax = {0.5f, 0};
    place.anchoredPosition = {0, 100};
    // Compares the popup's lower edge with the board's top edge, which holds for any rest height.
    // With the toast at y 100, the usual 400 units would put the popup at 500 on a canvas of 1080,
    // in plain view.
    auto offScreen = [this] {
        float top = board->object().get<ui::Rect>().worldRect().max().y;
        return ui::Rect::of(*popup).worldRect().min.y >= top - 0.01f;
    };
    board->AchiveAnimation(spriteOf(70, 55), 1, 2);
    EXPECT_TRUE(offScreen());
    until(1.0f);
    EXPECT_NEAR(popupPlace().y, 100, 0.01f);
    until(5.2f);
    EXPECT_TRUE(offScreen());
    EXPECT_TRUE(popup->activeSelf());
}

TEST_F(ShellToast, TheRateButtonOpensThisPlatformsStorePageFromTheSettings) {
    EXPECT_EQ(ReviewGoogle::storePage(), ""); // no settings: nothing to open
    game.writeData("store_pages.json",
                   R"({"apple":"https://a.example/app","android":"https://b.example/app"})");
    // The file is written after the first call returned empty text and is still found, so the
    // settings are read again at the call. Of the two pages, this platform gets the one named
    // "android".
    EXPECT_EQ(ReviewGoogle::storePage(), "https://b.example/app");
}
