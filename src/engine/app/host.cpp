/*
 * Brings the program up, runs its frames and takes it down again. The constructor goes from
 * folders and instance lock through store, device and engine systems to the opening of the save,
 * and the destructor releases them so that whatever holds a pointer goes before what it points to.
 * run() drives a windowed game by feeding SDL events to handle() and calling frame(); a headless
 * host has frame() called from outside. Closing the window, a stop signal and requestQuit() only
 * set flags, and the saving happens in shutDown() once the loop has ended.
 */
#include "engine/app/host.h"

#include "engine/animation/sprite_source.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/input/sdl/sdl_input.h"
#include "engine/physics/physics.h"
#include "engine/render/assets.h"
#include "engine/render/device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "platform/files.h"
#include "platform/frame_services.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/memory.h"
#include "platform/notifications/notifications.h"
#include "platform/store.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdlib>

namespace engine {

namespace {
Host* currentHost = nullptr;
std::atomic<bool> stopRequested{false};
const platform::Log log{"Host"};

// Only sets an atomic flag, since logging or saving is not allowed inside a signal handler; run()
// sees the flag at its next turn.
void onStopSignal(int) { stopRequested = true; }
} // namespace

Host& host() {
    if (!currentHost) throw std::logic_error("no game is running");
    return *currentHost;
}

bool hasHost() { return currentHost != nullptr; }

// The lower bound also keeps the division by frameRate_ in run() away from zero.
void Host::setTargetFrameRate(int framesPerSecond) { frameRate_ = std::clamp(framesPerSecond, 10, 240); }

void Host::setVsync(bool on) { device_->setVsync(on); }

// Owns the SDL subsystems as well as the window, and destroys the window before the video
// subsystem that it belongs to is shut down.
struct Host::Window {
    SDL_Window* window = nullptr;
    ~Window() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_SENSOR);
    }
};

Host::Host(HostOptions options) : options_(std::move(options)) {
    platform::returnLargeBlocksToTheSystem();
    // Both overrides must be in place before the folders are read below; an empty option leaves
    // the usual folder.
    if (!options_.home.empty()) platform::Files::setPersistentFolder(options_.home);
    if (!options_.data.empty()) platform::Files::setDataFolder(options_.data);
    std::filesystem::path home = platform::Files::persistentFolder();
    std::filesystem::path data = platform::Files::dataFolder();
    std::error_code ec;
    std::filesystem::create_directories(home, ec);
    platform::initLog(home);

    // Taken before the store is made, so a second copy on the same folder gives up without opening
    // the save.
    lock_ = std::make_unique<platform::InstanceLock>(home);
    if (lock_->otherCopyRunning())
        throw StartFailure("Fernwick Tavi is already running on this save (" + home.string() +
                           "). Close the other window first.");

    // Comes before the random seed is chosen, because a seed of 0 is replaced by one read from
    // this clock.
    if (options_.clock) platform::clock().simulate(*options_.clock);
    store_ = std::make_unique<platform::Store>(home);
    http_ = std::make_unique<platform::Http>();
    // The reminders' schedule lives beside the save; scripted play pops nothing up on the desktop.
    platform::notifications().attach(home, store_.get(), !options_.headless);

    if (options_.headless) {
        device_ = std::make_unique<render::Device>(options_.width, options_.height);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
            throw StartFailure(std::string("Fernwick Tavi needs a display, and none was found: ") +
                               SDL_GetError());
        // With no display SDL falls back on drivers that show nothing; only a driver asked for by
        // name may be one of those.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        std::string name = driver ? driver : "";
        // If SDL settles on "dummy" by itself the start fails, but with SDL_VIDEODRIVER=dummy the
        // names match and it goes on.
        if ((name == "offscreen" || name == "dummy" || name == "evdev") && !(asked && name == asked)) {
            // No Window exists yet to do this in its destructor, so the subsystems are shut down
            // by hand before the throw.
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
            throw StartFailure(
                "Fernwick Tavi needs a display, and none was found (DISPLAY and WAYLAND_DISPLAY "
                "are not set).");
        }
        // The result is not checked: the game starts without sensors too.
        SDL_InitSubSystem(SDL_INIT_SENSOR);
        // From the moment a window may show, being told to stop saves and closes like the close button.
        std::signal(SIGTERM, onStopSignal);
        std::signal(SIGINT, onStopSignal);
        // Made before the SDL window, so that if opening it fails, unwinding still shuts the
        // subsystems down.
        window_ = std::make_unique<Window>();
        window_->window =
            SDL_CreateWindow("Fernwick Tavi", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_->window)
            throw StartFailure(std::string("Fernwick Tavi could not open its window: ") + SDL_GetError());
        SDL_SetWindowMinimumSize(window_->window, 480, 360);
        device_ = std::make_unique<render::Device>(window_->window);
    }
    // Read back from the device, since its size may differ from the one asked for in options_.
    screen().width = device_->width();
    screen().height = device_->height();

    engine_ = std::make_unique<Engine>();
    std::uint64_t seed =
        options_.seed ? options_.seed : static_cast<std::uint64_t>(platform::clock().nowUtc() & 0x7fffffff);
    engine_->world().random().seed(seed);

    auto& assets = engine_->add<render::Assets>(data.string());
    // The function holds a reference to a system that lives in the engine, so the destructor has
    // to clear the source.
    anim::setSpriteSource([&assets](const std::string& name) { return assets.sprite(name); });
    engine_->add<Physics>();
    input_ = &engine_->add<Input>();
    // These are plain pointers, so http_ and store_ must outlive engine_.
    engine_->add<platform::FrameServices>(platform::clock(), http_.get(), store_.get());
    audio_ = &engine_->add<audio::Audio>(data, options_.headless ? audio::Audio::Mode::Silent
                                                                 : audio::Audio::Mode::Device);
    renderer_ = &engine_->add<render::Renderer>(device_.get());
    renderer_->addLayer(100, [](render::DrawList& list) { ui::drawCanvases(list); });
    // Stays null without a window; run() and handle() use it unchecked and therefore need a
    // windowed host.
    if (window_) sdlInput_ = std::make_unique<SdlInput>(*input_);

    // host() throws until this point, so the systems added above cannot use it while they are
    // constructed. A StartFailure thrown earlier leaves the pointer as it was.
    currentHost = this;
    log.info("started: {} × {}{}, save in {}", screen().width, screen().height,
             options_.headless ? " (headless)" : ", " + device_->rendererName(), home.string());
    switch (store_->start()) {
    case platform::Store::Start::existing:
        log.info("started from the existing save");
        break;
    case platform::Store::Start::newGame:
        log.info("started a new game");
        break;
    case platform::Store::Start::fromGoodCopy:
        log.info("started from the last good copy of the save");
        break;
    case platform::Store::Start::newAfterDamage:
        log.info("started a new game: the save was damaged");
        break;
    }
}

Host::~Host() {
    // Does nothing if run() has already shut down; otherwise it must come first, while world and
    // store still exist for the quit handlers.
    shutDown();
    // Holds a reference to the engine's Input, so it goes before the engine.
    sdlInput_.reset();
    engine_.reset();
    anim::setSpriteSource(nullptr);
    device_.reset();
    window_.reset();
    http_.reset();
    // Notifications were given the store's pointer and must let go of it before the store is
    // destroyed.
    platform::notifications().detach();
    // Flushes again after shutDown() to catch what was stored while the systems were torn down.
    if (store_) store_->flush();
    store_.reset();
    // Released after the store is gone, so a new copy cannot start on the folder while this one is
    // still writing.
    lock_.reset();
    if (currentHost == this) currentHost = nullptr;
}

void Host::shutDown() {
    if (shutDown_ || !engine_) return;
    // Set before the handlers run, so a call from inside one of them returns at once.
    shutDown_ = true;
    engine_->world().broadcastQuit();
    if (onQuit) onQuit();
    // The flush comes after the broadcast and onQuit, so what they put in the store is saved too.
    if (store_->flush()) log.info("saved");
}

void Host::frame(float dt) {
    engine_->step(dt);
    // Once the first scene has started, it hears that the game is in front, as after every return.
    if (!greeted_) {
        greeted_ = true;
        engine_->world().broadcastPause(false);
        engine_->world().broadcastFocus(true);
    }
    engine_->draw();
}

render::Image Host::capture() { return renderer_->capture(); }

void Host::resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    // With a window the arguments only serve to turn away an empty size; they are in window units,
    // which on a high-DPI display are not pixels, so the device finds its own size.
    if (window_) {
        device_->syncSize();
    } else {
        device_->resize(width, height);
    }
    log.info("window resized to {} × {}", device_->width(), device_->height());
    screen().width = device_->width();
    screen().height = device_->height();
}

void Host::setPaused(bool paused) {
    // Minimising can bring both a MINIMIZED and a HIDDEN event; the second one stops here.
    if (paused_ == paused) return;
    paused_ = paused;
    engine_->world().broadcastPause(paused);
    engine_->world().broadcastFocus(!paused);
    audio_->setPaused(paused);
    // Comes after the broadcasts, so what components store on being paused is written as well.
    if (paused) store_->flush();
}

void Host::handle(const SDL_Event& e) {
    if (e.type == SDL_QUIT) {
        log.info("window closed: saving and closing");
        quit_ = true;
    } else if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resize(e.window.data1, e.window.data2);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            setPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            engine_->world().broadcastFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Passed on without comparing to an earlier state: a window that loses focus and is
            // then minimised tells components twice.
            engine_->world().broadcastFocus(false);
            break;
        default:
            break;
        }
    } else {
        sdlInput_->handle(e);
    }
}

void Host::run() {
    std::signal(SIGTERM, onStopSignal);
    std::signal(SIGINT, onStopSignal);
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    // Minimised, nothing is drawn: the game sleeps until an event comes, waking a few times a second
    // to step on (what falls due meanwhile is still delivered).
    constexpr int pausedWakeMs = 250;
    while (!quit_ && !stopRequested) {
        SDL_Event e;
        // The wait takes its event off the queue, so it has to be handled here before the rest is
        // drained. A restore event clears paused_, and the same turn then draws a frame.
        if (paused_ && SDL_WaitEventTimeout(&e, pausedWakeMs)) handle(e);
        while (SDL_PollEvent(&e)) handle(e);
        sdlInput_->poll();
        Uint64 now = SDL_GetPerformanceCounter();
        // Spans the whole previous turn, waiting included, so an undisturbed paused turn steps by
        // about 0.25 seconds.
        float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        if (paused_) {
            engine_->step(dt);
            continue;
        }
        frame(dt);
        // The display's sync paces the loop; without it, hold to 60 frames a second.
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
        double frame = 1.0 / frameRate_;
        // At 60 frames a second a frame is 16.7 ms: after 4 ms of work this sleeps 11 ms, nine
        // tenths of the remainder, as SDL_Delay may oversleep. From 8.3 ms on it does not sleep,
        // which covers a draw that waited for the display.
        if (spent < frame / 2) SDL_Delay(static_cast<Uint32>((frame - spent) * 1000 * 0.9));
    }
    if (stopRequested) log.info("asked to stop: saving and closing");
    shutDown();
}

} // namespace engine
