// What a frame of a location costs through the engine, against bare SDL drawing the same quads on the
// same renderer, and what thousands of hidden objects add to the engine's own share of it.

#include "location_scene.h"

#include "engine/render/backend/device_texture.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

/// The window both ways of drawing share, made once: the offscreen video driver gives it an OpenGL
/// renderer where one is to be had.
SDL_Window* sharedWindow() {
    static SDL_Window* window = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return static_cast<SDL_Window*>(nullptr);
        return SDL_CreateWindow("bench", 0, 0, 1600, 800, SDL_WINDOW_HIDDEN);
    }();
    return window;
}

/// Waits until the renderer has drawn everything it was given, so that each side pays for its own
/// pixels. Software renderers draw at once and need no wait.
void finishDrawing(SDL_Renderer* renderer) {
    using Finish = void (*)();
    static Finish finish = nullptr;
    static SDL_Renderer* lookedUpFor = nullptr;
    if (lookedUpFor != renderer) {
        lookedUpFor = renderer;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        finish = info.name && std::strncmp(info.name, "opengl", 6) == 0
                     ? reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish"))
                     : nullptr;
    }
    if (finish) finish();
}

std::string describeRenderer(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::string name = info.name ? info.name : "?";
    if (name.rfind("opengl", 0) == 0) {
        using GetString = const unsigned char* (*)(unsigned);
        auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        constexpr unsigned glRenderer = 0x1F01;
        if (get && get(glRenderer))
            name += std::string(" (") + reinterpret_cast<const char*>(get(glRenderer)) + ")";
    }
    return name;
}

/// The frame as plain SDL code would draw it: the engine's own triangles, copied once, handed to
/// SDL_RenderGeometry run by run of the same texture, with the same uploaded textures.
class BareFrame {
public:
    BareFrame(SDL_Renderer* renderer, const engine::render::DrawList& list) : renderer_(renderer) {
        const auto& vertices = list.vertices();
        const auto& indices = list.indices();
        auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        for (const auto& b : list.batches()) {
            Run run;
            if (b.texture) {
                auto* dt = dynamic_cast<engine::render::backend::DeviceTexture*>(b.texture.get());
                run.texture = dt ? dt->on(renderer, b.level) : nullptr;
            }
            for (int i = 0; i < b.vertexCount; ++i) {
                const auto& v = vertices[static_cast<std::size_t>(b.firstVertex + i)];
                run.vertices.push_back(
                    {{v.position.x, v.position.y},
                     {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
                     {v.uv.x, v.uv.y}});
            }
            for (int i = 0; i < b.indexCount; ++i)
                run.indices.push_back(indices[static_cast<std::size_t>(b.firstIndex + i)] - b.firstVertex);
            run.clipped = b.clipped;
            // Whole pixels covering the clip, as the engine's device rounds it.
            int x0 = static_cast<int>(std::floor(b.clip.x)), y0 = static_cast<int>(std::floor(b.clip.y));
            int x1 = static_cast<int>(std::ceil(b.clip.x + b.clip.width));
            int y1 = static_cast<int>(std::ceil(b.clip.y + b.clip.height));
            run.clip = {x0, y0, x1 - x0, y1 - y0};
            runs_.push_back(std::move(run));
        }
    }

    void draw() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        bool clipping = false;
        for (const Run& r : runs_) {
            if (r.clipped) {
                SDL_RenderSetClipRect(renderer_, &r.clip);
                clipping = true;
            } else if (clipping) {
                SDL_RenderSetClipRect(renderer_, nullptr);
                clipping = false;
            }
            SDL_RenderGeometry(renderer_, r.texture, r.vertices.data(), static_cast<int>(r.vertices.size()),
                               r.indices.data(), static_cast<int>(r.indices.size()));
        }
        if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderPresent(renderer_);
    }

    int triangleCount() const {
        std::size_t n = 0;
        for (const Run& r : runs_) n += r.indices.size() / 3;
        return static_cast<int>(n);
    }

private:
    struct Run {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        bool clipped = false;
        SDL_Rect clip{};
    };
    SDL_Renderer* renderer_;
    std::vector<Run> runs_;
};

// The location through the engine against bare SDL, frame by frame in turns on one renderer. The
// reported time is the engine's frame; the counters are medians over the run.
void BM_FrameAgainstBareSdl(benchmark::State& state) {
    SDL_Window* window = sharedWindow();
    if (!window) {
        state.SkipWithError(("no window: " + std::string(SDL_GetError())).c_str());
        return;
    }
    engine::render::Device device(window, false);
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    bench::Location location(&device, {});
    for (int i = 0; i < 10; ++i) location.frame(); // uploads and layouts done
    BareFrame bare(renderer, location.renderer().lastDrawList());
    if (bare.triangleCount() != location.renderer().triangleCount()) {
        state.SkipWithError("the bare frame does not draw what the engine draws");
        return;
    }
    for (int i = 0; i < 10; ++i) bare.draw();
    finishDrawing(renderer);

    // The engine's frame is Engine::step and Engine::draw; the renderer is let go of its device so
    // that the handing over of the list (Device::submit, what Engine::draw would call) is timed apart.
    location.renderer().setDevice(nullptr);
    std::vector<double> engineMs, stepMs, listMs, submitMs, bareMs, bareCallsMs;
    bool engineFirst = true;
    for (auto _ : state) {
        double e = 0, s = 0, l = 0, u = 0, b = 0, bc = 0;
        auto runEngine = [&] {
            auto t0 = Clock::now();
            location.engine().step(1.0f / 60);
            s = millisecondsSince(t0);
            location.engine().draw();
            l = millisecondsSince(t0) - s;
            device.submit(location.renderer().lastDrawList());
            u = millisecondsSince(t0) - s - l;
            finishDrawing(renderer);
            e = millisecondsSince(t0);
        };
        auto runBare = [&] {
            auto t0 = Clock::now();
            bare.draw();
            bc = millisecondsSince(t0);
            finishDrawing(renderer);
            b = millisecondsSince(t0);
        };
        if (engineFirst) {
            runEngine();
            runBare();
        } else {
            runBare();
            runEngine();
        }
        engineFirst = !engineFirst;
        state.SetIterationTime(e / 1000);
        engineMs.push_back(e);
        stepMs.push_back(s);
        listMs.push_back(l);
        submitMs.push_back(u);
        bareMs.push_back(b);
        bareCallsMs.push_back(bc);
    }
    location.renderer().setDevice(&device);
    double em = median(engineMs), bm = median(bareMs);
    state.counters["engine_ms"] = em;
    state.counters["sdl_ms"] = bm;
    state.counters["ratio"] = bm > 0 ? em / bm : 0;
    // Where the engine's frame goes: its step, filling the list, and the calls that hand it to SDL
    // (to the return of the present, before the renderer has drawn); the same calls of bare SDL.
    state.counters["step_ms"] = median(stepMs);
    state.counters["list_ms"] = median(listMs);
    state.counters["submit_calls_ms"] = median(submitMs);
    state.counters["sdl_calls_ms"] = median(bareCallsMs);
    state.counters["triangles"] = location.renderer().triangleCount();
    state.counters["batches"] = location.renderer().batchCount();
    state.SetLabel(describeRenderer(renderer));
}
BENCHMARK(BM_FrameAgainstBareSdl)->MinTime(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// The engine's own time for a frame (its step and the filling of the draw list; no device), with and
// without 5,000 hidden objects. Locations of both kinds are built in turns so that a busy machine
// weighs on both alike.
void BM_HiddenObjects(benchmark::State& state) {
    constexpr int rounds = 16, framesPerRound = 60;
    std::vector<double> without, with;
    int hiddenObjects = 0, shownObjects = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < 2; ++k) {
                bool hidden = (round + k) % 2 == 1;
                bench::Location location(nullptr, {300, 50, hidden ? 5000 : 0});
                (hidden ? hiddenObjects : shownObjects) = location.objectCount();
                for (int i = 0; i < 20; ++i) location.frame();
                auto& out = hidden ? with : without;
                for (int i = 0; i < framesPerRound; ++i) {
                    auto f0 = Clock::now();
                    location.frame();
                    out.push_back(millisecondsSince(f0) * 1000);
                }
            }
        }
        state.SetIterationTime(millisecondsSince(t0) / 1000);
    }
    double a = median(without), b = median(with);
    state.counters["without_us"] = a;
    state.counters["with_hidden_us"] = b;
    state.counters["growth_pct"] = a > 0 ? (b / a - 1) * 100 : 0;
    state.counters["objects"] = shownObjects;
    state.counters["objects_added"] = hiddenObjects - shownObjects;
}
BENCHMARK(BM_HiddenObjects)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
