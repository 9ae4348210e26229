#pragma once
/// The running program around the game: the window (or none, for scripted play), the engine with its
/// systems in their frame order, the save store, the clock and the web requests.
///
/// The real game and the playtest driver both run through a Host, so what a script plays is what a
/// player plays: the same scenes, the same drawing, the same store.

#include "engine/engine.h"
#include "platform/clock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

union SDL_Event;

namespace platform {
class Store;
class Http;
class InstanceLock;
} // namespace platform

namespace engine {

class Input;
class SdlInput;
namespace render {
class Device;
class Renderer;
class Assets;
struct Image;
} // namespace render
namespace audio {
class Audio;
}
class Physics;

/// A start that cannot go on: no display, a second copy on the same folder. Its message is for the
/// player.
class StartFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct HostOptions {
    std::filesystem::path home; ///< the persistent folder; empty: the usual one
    std::filesystem::path data; ///< the game's data; empty: beside the program
    int width = 1600;           ///< window pixels
    int height = 800;
    bool headless = false;                ///< no window and no sound device: scripted play and tests
    std::optional<platform::Ticks> clock; ///< a simulated local start time
    std::uint64_t seed = 0;               ///< 0: from the clock
};

class Host {
public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }
    platform::Store& store() { return *store_; }
    platform::Clock& clock() { return platform::clock(); }
    platform::Http& http() { return *http_; }
    Input& input() { return *input_; }
    render::Renderer& renderer() { return *renderer_; }
    audio::Audio& audio() { return *audio_; }
    const HostOptions& options() const { return options_; }

    /// One frame of `dt` seconds: the engine's step, then drawing. After the first step every component
    /// is told that the pause has ended and the focus is gained, once.
    void frame(float dt);
    /// The window's loop: events, frames at the display's pace, until the player closes the window or
    /// the process is asked to stop. Minimised, it draws nothing and mostly sleeps. Saves on the way
    /// out.
    void run();
    void requestQuit() { quit_ = true; }
    /// The game asked to end (a quit control); the window's loop stops after this frame.
    bool quitRequested() const { return quit_; }

    /// The window as it was last drawn (rasterised on demand when there is no window).
    render::Image capture();
    /// The window's size changed (or the script says so).
    void resize(int width, int height);
    /// The game went to the background (minimised) or came back.
    void setPaused(bool paused);

    /// Frames a second that the window's loop holds to when the display's sync does not pace it.
    void setTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return frameRate_; }
    /// One frame per screen refresh.
    void setVsync(bool on);

    /// Called once when the game is closed, before the store is flushed.
    std::function<void()> onQuit;

private:
    void shutDown();
    void handle(const SDL_Event& e);

    HostOptions options_;
    std::unique_ptr<platform::InstanceLock> lock_;
    std::unique_ptr<platform::Store> store_;
    std::unique_ptr<platform::Http> http_;
    struct Window;
    std::unique_ptr<Window> window_;
    std::unique_ptr<render::Device> device_;
    std::unique_ptr<Engine> engine_;
    Input* input_ = nullptr;
    render::Renderer* renderer_ = nullptr;
    audio::Audio* audio_ = nullptr;
    std::unique_ptr<SdlInput> sdlInput_;
    bool quit_ = false;
    bool paused_ = false;
    bool greeted_ = false; ///< the first frame's end of pause and focus were sent
    bool shutDown_ = false;
    int frameRate_ = 60;
};

/// The running host; set while one exists.
Host& host();
bool hasHost();

} // namespace engine
