// The window's own loop: a minimised window draws nothing yet the game steps on (what falls due is
// still delivered), and drawing comes back with the window.

#include "engine/app/host.h"
#include "engine/render/renderer.h"
#include "platform/files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

/// Counts the game's steps.
class Stepper : public engine::Component {
public:
    // Static because the scene creates the component and the test keeps no pointer to it; atomic
    // because the loop counts on one thread while the test's other thread reads.
    static inline std::atomic<std::uint64_t> steps{0};
    void update() override { ++steps; }
};

void send(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    // SDL copies the event into its queue and allows this call from any thread, so a local
    // variable will do.
    SDL_PushEvent(&e);
}

TEST(EngineHostLoop, MinimisedWindowDrawsNothingAndStepsOn) {
    fs::path root = fs::temp_directory_path() / "ft_host_loop";
    fs::remove_all(root);
    fs::create_directories(root / "data");
    {
        engine::HostOptions options;
        options.home = root / "home";
        options.data = root / "data";
        engine::Host host(options);
        host.world().addScene("Empty", [](engine::Scene& s) { s.create("Stepper").add<Stepper>(); });
        host.world().loadNow("Empty");
        std::atomic<long> draws{0};
        host.renderer().addLayer(1000, [&draws](engine::render::DrawList&) { ++draws; });
        auto steps = [] { return Stepper::steps.load(); };

        long drawsShown = 0, drawsMinimised = 0, drawsRestored = 0;
        std::uint64_t stepsBefore = 0, stepsMinimised = 0;
        // run() keeps this thread busy until the quit event, so the window events have to come
        // from a second thread.
        std::thread player([&] {
            using namespace std::chrono_literals;
            std::this_thread::sleep_for(300ms);
            drawsShown = draws;
            send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
            // Gives the loop time to take up the event and finish a frame under way before the
            // counts are noted.
            std::this_thread::sleep_for(200ms);
            long d0 = draws;
            stepsBefore = steps();
            std::this_thread::sleep_for(800ms);
            drawsMinimised = draws - d0;
            stepsMinimised = steps() - stepsBefore;
            send(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
            std::this_thread::sleep_for(300ms);
            drawsRestored = draws - d0;
            send(SDL_QUIT);
        });
        host.run();
        // The plain counters are written by the other thread, so they may be read only after this
        // join.
        player.join();
        EXPECT_GT(drawsShown, 0);
        EXPECT_EQ(drawsMinimised, 0);
        EXPECT_GE(stepsMinimised, 1u);
        // A few times a second, not every frame.
        EXPECT_LE(stepsMinimised, 12u);
        // Counted from the same mark as drawsMinimised, which is 0, so whatever is here was drawn
        // after the restore.
        EXPECT_GT(drawsRestored, 0);
    }
    // The folders are set through static functions and would outlast the host, so they are cleared
    // before the directory goes.
    platform::Files::setDataFolder({});
    platform::Files::setPersistentFolder({});
    fs::remove_all(root);
}

} // namespace
