/*
 * Keeps each requested duration in one list shared by the whole process, in call order, until
 * `clearRequests` empties it; `requests` returns that live list, not a copy.
 */
#include "platform/vibrator.h"

#include "platform/log.h"

namespace platform {

namespace {
std::vector<float>& kept() {
    static std::vector<float> r;
    return r;
}
} // namespace

void Vibrator::vibrate(float seconds) {
    kept().push_back(seconds);
    static const Log logger("Vibrator");
    logger.debug("buzz for {:.3f} s (this device has no vibrator)", seconds);
}

const std::vector<float>& Vibrator::requests() { return kept(); }

void Vibrator::clearRequests() { kept().clear(); }

} // namespace platform
