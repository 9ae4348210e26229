#pragma once
/// A frame as plain SDL code would draw it, to hold the engine's frames against: the engine's own
/// triangles, copied once, handed to SDL_RenderGeometry run by run of the same texture, with the same
/// uploaded textures and clips.

#include "engine/render/draw_list.h"

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

namespace bench {

class BareFrame {
public:
    BareFrame(SDL_Renderer* renderer, const engine::render::DrawList& list);
    /// Clears, draws every run and presents.
    void draw();
    int triangleCount() const;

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

/// An engine's frames and bare SDL's frames of the same list, in turns on one renderer so that a busy
/// machine weighs on both alike. The engine's renderer is to be let go of its device, so that handing
/// the list over (`submit`, what the engine's draw would call) is timed apart.
class FrameTurns {
public:
    struct Parts {
        std::function<void()> step;   ///< the engine's step
        std::function<void()> list;   ///< the engine's draw, filling its list
        std::function<void()> submit; ///< the list handed to the device
    };
    FrameTurns(SDL_Renderer* renderer, BareFrame& bare, Parts engine);
    /// One frame of each, in alternating order; returns the engine's milliseconds.
    double turn();

    /// Medians, in milliseconds: the engine's whole frame, its step, its list, its submit calls (to the
    /// return of the present, before the renderer has drawn); bare SDL's whole frame and its calls.
    double engineMs() const;
    double stepMs() const;
    double listMs() const;
    double submitMs() const;
    double bareMs() const;
    double bareCallsMs() const;

private:
    SDL_Renderer* renderer_;
    BareFrame& bare_;
    Parts engine_;
    bool engineFirst_ = true;
    std::vector<double> engine, step, list, submit, bare, bareCalls;
};

/// Waits until the renderer has drawn everything it was given, so that each side pays for its own
/// pixels. Software renderers draw at once and need no wait.
void finishDrawing(SDL_Renderer* renderer);
/// The renderer's name, and the OpenGL renderer's behind it.
std::string describeRenderer(SDL_Renderer* renderer);

} // namespace bench
