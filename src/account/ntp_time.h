#pragma once
/// NTPTime: the time as the game's services tell it, so that the cloud copy's "written at" does not
/// depend on the device clock. The query waits on the main loop, at most two seconds; when it cannot
/// be answered the zero time (0001-01-01) stands in.

#include "engine/scene/component.h"
#include "platform/clock.h"

class NTPTime : public engine::Component {
public:
    /// The network time in the device's time zone.
    static platform::Ticks GetTime();
    /// The network time in UTC, or the zero time when it cannot be had.
    static platform::Ticks CheckGlobalTime();
    /// `utc` in the device's time zone; never before the zero time.
    static platform::Ticks ConvertToRegionalTime(platform::Ticks utc);

    /// Logs the local clock and the network time once, for comparing them.
    void start() override;
};
