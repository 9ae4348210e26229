#pragma once
/// Passes the window's events to the input system: the mouse as touch 0, fingers as touches 1 and up,
/// keys by their names, typed text, the wheel, and the accelerometer when the device has one. Only
/// the main loop includes this.

#include <cstdint>
#include <map>

union SDL_Event;
struct _SDL_Sensor;

namespace engine {

class Input;

class SdlInput {
public:
    explicit SdlInput(Input& input);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// Passes on one event; false when it is not one for input.
    bool handle(const SDL_Event& event);
    /// Reads the accelerometer; once a frame, before the frame runs.
    void poll();

private:
    int fingerId(std::int64_t finger);

    Input& input_;
    _SDL_Sensor* sensor_ = nullptr;
    std::map<std::int64_t, int> fingers_;
    int nextFinger_ = 1;
};

} // namespace engine
