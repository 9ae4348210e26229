/*
 * Translates SDL events into calls on Input, which queues them until its next turn. The mouse
 * takes id 0 and each finger gets a small id of its own until it lifts; events that SDL makes up
 * to mirror one device as the other are refused. The constructor opens an accelerometer for poll()
 * and hooks text entry to SDL; the destructor undoes both, so the Input must outlive this object.
 */
#include "engine/input/sdl/sdl_input.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {
/// Sideways acceleration, in standard gravities, that counts as a full tilt (about 35 degrees).
constexpr float fullTiltGravities = 0.57f;
} // namespace

SdlInput::SdlInput(Input& input) : input_(input) {
    if (SDL_WasInit(SDL_INIT_SENSOR) == 0) SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        sensor_ = SDL_SensorOpen(i);
        if (sensor_) break;
    }
    input_.onTextInputChange = [](bool active, bool) {
        // Desktop windows show no keyboard of their own; hidden entry needs nothing more here.
        if (active)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    };
}

SdlInput::~SdlInput() {
    input_.onTextInputChange = nullptr;
    if (sensor_) SDL_SensorClose(sensor_);
}

int SdlInput::fingerId(std::int64_t finger) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    return fingers_[finger] = nextFinger_++;
}

bool SdlInput::handle(const SDL_Event& e) {
    const Screen& s = screen();
    auto fingerAt = [&](const SDL_TouchFingerEvent& f) {
        // SDL gives finger places as fractions of the window: 0.5 across a window 800 wide is 400.
        return Vec2{f.x * static_cast<float>(s.width), f.y * static_cast<float>(s.height)};
    };
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Without the SDL_TOUCH_MOUSEID test a finger would press twice, as touch 0 and under its
        // own id.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        input_.pressAt({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, 0);
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return false;
        input_.moveTo({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, 0);
        return true;
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
        // A release has no place, so the final one is sent as a move just before it.
        input_.moveTo({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, 0);
        input_.release(0);
        return true;
    case SDL_MOUSEWHEEL: {
        float dir = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input_.wheel({e.wheel.preciseX * dir, e.wheel.preciseY * dir});
        return true;
    }
    case SDL_FINGERDOWN:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
        input_.pressAt(fingerAt(e.tfinger), fingerId(e.tfinger.fingerId));
        return true;
    case SDL_FINGERMOTION:
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
        input_.moveTo(fingerAt(e.tfinger), fingerId(e.tfinger.fingerId));
        return true;
    case SDL_FINGERUP: {
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
        int id = fingerId(e.tfinger.fingerId);
        input_.moveTo(fingerAt(e.tfinger), id);
        input_.release(id);
        fingers_.erase(e.tfinger.fingerId);
        // Ids restart at 1 only when no finger is left; restarting sooner could give a new finger
        // an id still in use.
        if (fingers_.empty()) nextFinger_ = 1;
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        input_.key(SDL_GetKeyName(e.key.keysym.sym), e.type == SDL_KEYDOWN);
        return true;
    case SDL_TEXTINPUT:
        input_.text(e.text.text);
        return true;
    default:
        return false;
    }
}

void SdlInput::poll() {
    if (!sensor_) return;
    float data[3] = {0, 0, 0};
    if (SDL_SensorGetData(sensor_, data, 3) != 0) return;
    // The divisor is about 5.59 m/s², so a reading of -2.8 gives a tilt of about 0.5.
    input_.tilt(std::clamp(-data[0] / (SDL_STANDARD_GRAVITY * fullTiltGravities), -1.0f, 1.0f));
}

} // namespace engine
