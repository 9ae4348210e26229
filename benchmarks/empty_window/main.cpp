// An empty window as plain SDL code opens one: the floor that the game's start-up, memory and idle
// figures are held against. It tells the benchmarks its figures as "key value" lines on descriptor 3.
//
//     empty-window start          shows its first frame, then a second of frames, and closes
//     empty-window idle SECONDS   the same, then waits on its events for SECONDS as a minimised
//                                 window does

#include <SDL.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void tell(const char* key, double value) {
    std::string line = std::string(key) + " " + std::to_string(value) + "\n";
    if (write(3, line.data(), line.size()) < 0) std::fprintf(stderr, "%s", line.c_str());
}

double peakResidentMb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double kb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atof(line + 6);
    std::fclose(f);
    return kb * 1024 / 1e6;
}

double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

void drawFrame(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    bool idle = argc >= 3 && std::strcmp(argv[1], "idle") == 0;
    double idleSeconds = idle ? std::atof(argv[2]) : 0;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "no video: %s\n", SDL_GetError());
        return 1;
    }
    // The window and renderer as the game asks for them.
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1600, 800,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    drawFrame(renderer);
    tell("ready", 1);
    for (int i = 0; i < 60; ++i) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        drawFrame(renderer);
        SDL_Delay(16);
    }
    if (idle) {
        double cpu0 = cpuMs();
        Uint64 t0 = SDL_GetTicks64();
        auto until = t0 + static_cast<Uint64>(idleSeconds * 1000);
        for (Uint64 now = t0; now < until; now = SDL_GetTicks64()) {
            SDL_Event e;
            SDL_WaitEventTimeout(&e, static_cast<int>(until - now));
        }
        double wall = static_cast<double>(SDL_GetTicks64() - t0);
        tell("cpu_pct", (cpuMs() - cpu0) / wall * 100);
    }
    tell("peak_mb", peakResidentMb());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
