// The photo of a location: its timeline, the file it leaves in the persistent folder and the gallery,
// and a photo that cannot be written.
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/render/image_ops.h"
#include "engine/render/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "shell/alert_tablo.h"
#include "shell/localization_manager.h"
#include "shell/make_screen.h"
#include "shell/pool_object.h"
#include "shell/screenshot_capture.h"
#include "shell/stat.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// One step of game time, sixty to a second; the times the tests pass to until() are cut into steps
// of this size.
constexpr float frame = 1.0f / 60;

// Builds one scene with everything a capture touches and keeps plain pointers into it. The
// pointers are good only while that scene stays loaded, so a test that calls game.show() again
// must not use them afterwards. clock counts seconds of until() and leaves out the single frame
// that show() runs.
struct ShellScreenshot : ::testing::Test {
    shell::testing::ShellHost game;
    ScreenshotCapture* shot = nullptr;
    render::Camera* photoCamera = nullptr;
    anim::Animation* transition = nullptr;
    ui::Label* toastLabel = nullptr;
    Object* toast = nullptr;
    float clock = 0;
    // Empty stands for a variable that was not set, so one that was set to an empty string is
    // removed at the end instead of restored.
    std::string oldPictures;

    void SetUp() override {
        if (const char* p = std::getenv("XDG_PICTURES_DIR")) oldPictures = p;
        ::setenv("XDG_PICTURES_DIR", (game.root / "pictures").c_str(), 1);
        // The time is pinned so that the names expected below are known beforehand: 26 December
        // 2026, 9:05:00 becomes 2026-12-26_09-05-00.
        platform::clock().simulate(*platform::fromCivil(2026, 12, 26, 9, 5, 0));
        // This has to be on disk before the scene is built, because the language is chosen while
        // building it and the toast is later compared with this translation.
        game.writeData("Localization/en_US.json", R"({"items":[{"k":"PopShot","v":"Photo saved"}]})");
        game.show([this](Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
            s.create("Main camera").add<render::Camera>();
            auto& cameraObject = s.create("Photo camera");
            photoCamera = &cameraObject.add<render::Camera>();
            photoCamera->background = {1, 0, 0, 1};
            // Off from the start, so a test that finds it enabled knows that the capture switched
            // it on.
            photoCamera->setEnabled(false);
            auto& curtain = s.create("Transition");
            transition = &curtain.add<anim::Animation>();
            // The registry holds the curtain's object rather than its animation; the tests watch
            // the capture's effect through the animation's speed.
            s.create("Registry").add<Stat>().anim = Ref<Object>(curtain);
            auto& canvas = s.create("Canvas");
            canvas.add<ui::Canvas>();
            auto& root = canvas.addChild("Board");
            toast = &root.addChild("Toast");
            toastLabel = &toast->addChild("Text").add<ui::Label>();
            // Hidden beforehand, so toastShown() can turn true only after something in the game
            // activates it.
            toast->setActive(false);
            root.addChild("Achievement");
            PoolObject::alertTabloStatic = Ref<AlertTablo>(root.add<AlertTablo>());
            shot = &s.create("Settings").add<ScreenshotCapture>();
            shot->screenshotCamera = Ref<render::Camera>(*photoCamera);
            shot->resolution = 512;
        });
    }

    // The clock and the environment belong to the whole process, so both are put back here;
    // otherwise later tests in the same run would see the simulated date and a pictures folder
    // that is deleted with the game.
    void TearDown() override {
        platform::clock().useSystemTime();
        if (oldPictures.empty())
            ::unsetenv("XDG_PICTURES_DIR");
        else
            ::setenv("XDG_PICTURES_DIR", oldPictures.c_str(), 1);
    }

    // Runs up to a moment counted from the start of the test, not for a length of time:
    // until(0.6f) runs 36 frames and until(0.8f) after it only 12 more. A moment already passed
    // runs nothing. The small allowance keeps the rounding of the summed steps from dropping the
    // last frame.
    void until(float seconds) {
        while (clock + frame <= seconds + 1e-4f) {
            game.frames(1, frame);
            clock += frame;
        }
    }

    fs::path folder() const { return game.root / "home" / ScreenshotCapture::folderName; }
    // An active toast with untranslated text does not count as shown.
    bool toastShown() const { return toast->activeInHierarchy() && toastLabel->text == "Photo saved"; }
};

TEST_F(ShellScreenshot, FileNameFollowsTheLocalTime) {
    EXPECT_EQ(ScreenshotCapture::fileNameAt(*platform::fromCivil(2027, 3, 4, 17, 8, 9)),
              "Fernwick Tavi_2027-03-04_17-08-09.png");
}

TEST_F(ShellScreenshot, TakesASquarePhotoThroughItsCameraAndBringsTheInterfaceBack) {
    ASSERT_FALSE(fs::exists(folder()));
    shot->CaptureScreenshot();
    // No frame has run yet, so the speed has to change inside the call itself.
    EXPECT_FLOAT_EQ(transition->speed, ScreenshotCapture::outSpeed);
    until(0.6f);
    // The photo camera is on only for a short while around the picture: on at 0.6 s, off again by
    // 0.8 s with the file already written. The interface follows later, by 1.3 s.
    EXPECT_TRUE(photoCamera->enabled());
    until(0.8f);
    EXPECT_FALSE(photoCamera->enabled());
    const fs::path file = folder() / "Fernwick Tavi_2026-12-26_09-05-00.png";
    auto image = render::loadImage(file.string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 512);
    EXPECT_EQ(image->height, 512);
    // Two opposite corners in the camera's red background show that the picture comes from this
    // camera and fills the whole square.
    EXPECT_EQ(image->at(0, 0), render::toPixel({1, 0, 0, 1}));
    EXPECT_EQ(image->at(511, 511), render::toPixel({1, 0, 0, 1}));
    // The gallery's copy has the same name and the same bytes as the saved photo.
    EXPECT_EQ(platform::Files::readBytes(game.root / "pictures" / "Fernwick Tavi" / file.filename()),
              platform::Files::readBytes(file));
    EXPECT_FALSE(toastShown());
    until(1.3f);
    EXPECT_FLOAT_EQ(transition->speed, 1);
    EXPECT_TRUE(toastShown());
}

TEST_F(ShellScreenshot, TwoPhotosInOneSecondLeaveOneFile) {
    shot->CaptureScreenshot();
    until(0.1f);
    // This call comes 0.1 s after the first, before the first has taken its picture. Names go down
    // to the second, so whether the call is dropped or writes again, one file is left.
    shot->CaptureScreenshot();
    until(1.5f);
    EXPECT_EQ(platform::Files::list(folder()),
              std::vector<std::string>{"Fernwick Tavi_2026-12-26_09-05-00.png"});
    EXPECT_FALSE(photoCamera->enabled());
}

TEST_F(ShellScreenshot, AFailedWriteStillBringsTheInterfaceBackWithoutTheToast) {
    // A file where the folder should be: nothing can be written under it.
    fs::create_directories(folder().parent_path());
    // The temporary stream creates the file and closes it within this statement, so the obstacle
    // is in place before the capture starts.
    std::ofstream(folder()) << "in the way";
    shot->CaptureScreenshot();
    until(1.3f);
    EXPECT_FALSE(photoCamera->enabled());
    EXPECT_FLOAT_EQ(transition->speed, 1);
    EXPECT_FALSE(toastShown());
    // The gallery gets no folder when there is no photo to copy into it.
    EXPECT_FALSE(fs::exists(game.root / "pictures" / "Fernwick Tavi"));
}

TEST_F(ShellScreenshot, DevelopmentCapturesAreNumbered) {
    auto& dev = game.host->world().create("Dev").add<MakeScreen>();
    // Each name takes the counter as it was before the call, so two calls write 0 and 1 and leave
    // it at 2. No frame runs between them or before the files are looked for.
    dev.MakeScrenshot();
    dev.MakeScrenshot();
    EXPECT_EQ(dev.Counter, 2);
    EXPECT_TRUE(fs::exists(game.root / "home" / "Screenshot0.png"));
    EXPECT_TRUE(fs::exists(game.root / "home" / "Screenshot1.png"));
}

} // namespace
