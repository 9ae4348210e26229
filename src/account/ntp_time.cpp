#include "account/ntp_time.h"

#include "platform/log.h"
#include "platform/network_time.h"

#include <algorithm>

namespace {
const platform::Log timeLog{"NTPTime"};
}

platform::Ticks NTPTime::GetTime() { return ConvertToRegionalTime(CheckGlobalTime()); }

platform::Ticks NTPTime::CheckGlobalTime() {
    return platform::networkTimeUtc(2.0).value_or(platform::ticks::min);
}

platform::Ticks NTPTime::ConvertToRegionalTime(platform::Ticks utc) {
    platform::Ticks local = utc + platform::clock().utcOffset();
    return std::clamp(local, platform::ticks::min, platform::ticks::max);
}

void NTPTime::start() {
    timeLog.debug("{}", platform::clock().nowLocal());
    timeLog.debug("{}", GetTime());
}
