/*
 * Asks the platform for the UTC network time, shifts it into the device's time zone and, at start,
 * logs it beside the local clock.
 */
#include "account/ntp_time.h"

#include "platform/log.h"
#include "platform/network_time.h"

namespace {
const platform::Log timeLog{"NTPTime"};
}

platform::Ticks NTPTime::GetTime() { return ConvertToRegionalTime(CheckGlobalTime()); }

platform::Ticks NTPTime::CheckGlobalTime() {
    // No answer within the limit becomes the lowest tick value, so callers get a time rather than
    // an error.
    return platform::networkTimeUtc(2.0).value_or(platform::ticks::min);
}

platform::Ticks NTPTime::ConvertToRegionalTime(platform::Ticks utc) { return platform::clock().toLocal(utc); }

void NTPTime::start() {
    timeLog.debug("{}", platform::clock().nowLocal());
    timeLog.debug("{}", GetTime());
}
