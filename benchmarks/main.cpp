// The benchmarks run on a display of their own (or none) and no sound device unless told otherwise. Started
// with
// `--child ROLE`, the program measures one thing in a process of its own for a benchmark.

#include "child.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

/// The display started for the run, stopped also when the run is interrupted.
int displayProcess = 0;

void onInterrupt(int signal) {
    if (displayProcess > 0) kill(displayProcess, SIGTERM);
    _exit(128 + signal);
}

} // namespace

int main(int argc, char** argv) {
    // The windows are drawn on a display of the run's own where one can be had, else offscreen.
    std::unique_ptr<bench::VirtualDisplay> display;
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        display = std::make_unique<bench::VirtualDisplay>();
        if (!display->name().empty()) {
            displayProcess = display->process();
            std::signal(SIGINT, onInterrupt);
            std::signal(SIGTERM, onInterrupt);
            setenv("DISPLAY", display->name().c_str(), 1);
            setenv("SDL_VIDEODRIVER", "x11", 1);
        }
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("ALSOFT_DRIVERS", "null", 0);
    // The game's own log keeps to warnings, so that the figures stand out.
    setenv("FT_LOG", "warn", 0);
    if (int code = 0; bench::runAsChild(argc, argv, code)) return code;
    std::printf("windows drawn with SDL's %s video driver%s\n", std::getenv("SDL_VIDEODRIVER"),
                display && !display->name().empty() ? (" on Xvfb " + display->name()).c_str() : "");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
