/*
 * Copies a finished draw list into plain SDL geometry and times drawing it against the engine's
 * own frame. The conversion happens once, in the constructor, so `draw` spends its time on SDL
 * calls and none on preparing data. `FrameTurns::turn` runs both sides on one renderer, ends each
 * with `finishDrawing` so that queued work is charged to the side that queued it, and adds a
 * sample to every series; the getters take medians of those. Runs hold bare texture pointers, so
 * the textures must outlive the frame.
 */
#include "bare_frame.h"

#include "game_session.h"

#include "engine/render/backend/device_texture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bench {

BareFrame::BareFrame(SDL_Renderer* renderer, const engine::render::DrawList& list) : renderer_(renderer) {
    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    // Clamping comes first so that the cast cannot overflow, and the added half rounds to nearest:
    // 0.5 gives 128, 1.0 gives 255.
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
        // The list's indices count from its first vertex, but each run has its own vertex array:
        // with `firstVertex` 100, index 102 becomes 2.
        for (int i = 0; i < b.indexCount; ++i)
            run.indices.push_back(indices[static_cast<std::size_t>(b.firstIndex + i)] - b.firstVertex);
        run.clipped = b.clipped;
        // Whole pixels covering the clip, as the engine's device rounds it.
        int x0 = static_cast<int>(std::floor(b.clip.x)), y0 = static_cast<int>(std::floor(b.clip.y));
        // The far edge is rounded, not the width: x 10.9 and width 20.2 end at 31.1, so the clip
        // runs from 10 to 32. Rounding the width alone would stop at 31 and cut a column.
        int x1 = static_cast<int>(std::ceil(b.clip.x + b.clip.width));
        int y1 = static_cast<int>(std::ceil(b.clip.y + b.clip.height));
        run.clip = {x0, y0, x1 - x0, y1 - y0};
        runs_.push_back(std::move(run));
    }
}

void BareFrame::draw() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    // SDL keeps a clip until it is changed, so an unclipped run after a clipped one has to clear
    // it.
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
    // The engine draws on this renderer too, so no clip is left behind.
    if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
}

int BareFrame::triangleCount() const {
    std::size_t n = 0;
    for (const Run& r : runs_) n += r.indices.size() / 3;
    return static_cast<int>(n);
}

FrameTurns::FrameTurns(SDL_Renderer* renderer, BareFrame& bare, Parts engine)
    : renderer_(renderer), bare_(bare), engine_(std::move(engine)) {}

double FrameTurns::turn() {
    double e = 0, s = 0, l = 0, u = 0, b = 0, bc = 0;
    // The stages are differences on one clock: readings of 2, 5 and 6 ms give step 2, list 3 and
    // submit 1. The wait for the renderer counts only towards the whole frame.
    auto runEngine = [&] {
        auto t0 = Clock::now();
        engine_.step();
        s = millisecondsSince(t0);
        engine_.list();
        l = millisecondsSince(t0) - s;
        engine_.submit();
        u = millisecondsSince(t0) - s - l;
        finishDrawing(renderer_);
        e = millisecondsSince(t0);
    };
    auto runBare = [&] {
        auto t0 = Clock::now();
        bare_.draw();
        bc = millisecondsSince(t0);
        finishDrawing(renderer_);
        b = millisecondsSince(t0);
    };
    if (engineFirst_) {
        runEngine();
        runBare();
    } else {
        runBare();
        runEngine();
    }
    // Swapping the order each turn keeps either side from always gaining or losing by going first.
    engineFirst_ = !engineFirst_;
    engine.push_back(e);
    step.push_back(s);
    list.push_back(l);
    submit.push_back(u);
    bare.push_back(b);
    bareCalls.push_back(bc);
    return e;
}

double FrameTurns::engineMs() const { return median(engine); }
double FrameTurns::stepMs() const { return median(step); }
double FrameTurns::listMs() const { return median(list); }
double FrameTurns::submitMs() const { return median(submit); }
double FrameTurns::bareMs() const { return median(bare); }
double FrameTurns::bareCallsMs() const { return median(bareCalls); }

void finishDrawing(SDL_Renderer* renderer) {
    using Finish = void (*)();
    static Finish finish = nullptr;
    static SDL_Renderer* lookedUpFor = nullptr;
    // The lookup is kept for the last renderer seen, so repeated calls inside timed frames don't
    // pay for it again. The six-letter prefix also takes in the OpenGL ES renderers.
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

// The SDL name stays at the front, because callers test the result for the prefix "opengl".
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

} // namespace bench
