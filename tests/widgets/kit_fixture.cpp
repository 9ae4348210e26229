/*
 * Runs a headless engine for the widget tests, on real data plus freshly baked test items. The
 * first host in a process bakes that data and later ones share it, while each host gets a home
 * folder of its own. A test then shows a scene built on a canvas, steps it by frames and may save
 * a picture of it.
 */
#include "kit_fixture.h"

#include "bake/baker.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <atomic>
#include <unistd.h>

namespace fs = std::filesystem;

namespace widgets::testing {

fs::path outputFolder() { return fs::path(FT_BUILD_DIR) / "widgets"; }

namespace {

/// A folder of this test process's own, gone when it ends: tests run side by side in processes.
struct ProcessFolder {
    fs::path path = fs::temp_directory_path() / ("ft-widgets-data-" + std::to_string(::getpid()));
    ProcessFolder() { fs::remove_all(path); }
    ~ProcessFolder() {
        // The error code keeps a failed removal from throwing out of the destructor, which would
        // end the process.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

/// The game's data with the test items added, made once a process.
fs::path dataFolder() {
    // Declared before data, whose initialiser uses its path; the folder is removed when the
    // process exits.
    static ProcessFolder folder;
    static fs::path data = [] {
        fs::path data = folder.path / "data", source = folder.path / "art";
        fs::path game = fs::path(FT_BUILD_DIR) / "data";
        fs::create_directories(data / "art");
        fs::remove_all(source);
        fs::create_directories(source);
        // The shared palette and parts have to sit in the same tree as the test items for the bake
        // to find them.
        fs::copy(fs::path(FT_SOURCE_DIR) / "art/_shared", source / "_shared", fs::copy_options::recursive);
        fs::copy(fs::path(FT_SOURCE_DIR) / "tests/widgets/art", source / "items",
                 fs::copy_options::recursive);
        auto summary = bake::bakeTree({source, data / "art", 4});
        EXPECT_EQ(summary.failed, 0) << summary.line();
        auto link = [](const fs::path& target, const fs::path& at) {
            std::error_code ec;
            // symlink_status looks at the link itself, so even a dangling one counts as present
            // and is left alone.
            if (!fs::exists(fs::symlink_status(at))) fs::create_directory_symlink(target, at, ec);
        };
        link(game / "fonts", data / "fonts");
        link(game / "sound", data / "sound");
        link(game / "art/ui", data / "art/ui");
        return data;
    }();
    return data;
}

} // namespace

KitHost::KitHost(int width, int height) {
    // Numbers the hosts, so that two in one process never share a home.
    static std::atomic<int> count{0};
    home = fs::temp_directory_path() /
           ("ft-widgets-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
    fs::remove_all(home);
    engine::HostOptions o;
    o.home = home;
    o.data = dataFolder();
    o.width = width;
    o.height = height;
    o.headless = true;
    o.seed = 1;
    host = std::make_unique<engine::Host>(o);
}

KitHost::~KitHost() {
    // The host goes first, since it works in the folder removed next; left to the member's own
    // destruction, it would outlive its home.
    host.reset();
    std::error_code ec;
    fs::remove_all(home, ec);
}

void KitHost::show(const std::function<void(engine::Object&)>& build) {
    auto& world = host->world();
    // build is copied because the world keeps this function after show returns. It also holds
    // this, so the KitHost must stay where it is.
    world.addScene("Kit", [this, build](engine::Scene& scene) {
        auto& camera = scene.create("Main Camera");
        camera.localPosition = {0, -100, -10};
        camera.add<engine::render::Camera>();
        auto& c = scene.create("Canvas");
        c.add<engine::ui::Canvas>();
        canvas = &c;
        build(c);
    });
    world.loadNow("Kit");
    frames(2);
}

// The step is fixed, so the time that passes depends on the number of frames, not on the machine's
// speed.
void KitHost::frames(int n) {
    for (int i = 0; i < n; ++i) host->frame(1.0f / 60);
}

void KitHost::save(const std::string& name) {
    fs::create_directories(outputFolder());
    auto image = host->renderer().capture();
    EXPECT_TRUE(engine::render::Device::savePng(image, (outputFolder() / (name + ".png")).string()));
}

} // namespace widgets::testing
