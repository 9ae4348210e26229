#pragma once
/// A short buzz of the device under the player's finger. A desktop has none, so the requests are
/// kept (for tests and the playtest driver) and logged at debug level.

#include <vector>

namespace platform {

class Vibrator {
public:
    Vibrator() = delete;
    static void vibrate(float seconds = 0.05f);
    /// Every request so far, in seconds.
    static const std::vector<float>& requests();
    static void clearRequests();
};

} // namespace platform
