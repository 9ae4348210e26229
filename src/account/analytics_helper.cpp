#include "account/analytics_helper.h"

#include "engine/app/host.h"
#include "platform/log.h"
#include "platform/store.h"

namespace {
const platform::Log analyticsLog{"AnalyticsHelper"};
}

bool AnalyticsHelper::gateOpen() { return engine::hasHost() && engine::host().store().getInt(gateKey) == 1; }

void AnalyticsHelper::Init() {
    if (!gateOpen()) return;
    EnsureAnalyticsInitialized();
}

void AnalyticsHelper::EnsureAnalyticsInitialized() {
    if (isAnalyticsInitialized || isInitializing) return;
    isInitializing = true;
    // No analytics service is built in: the check finds it unusable, and a later call tries again.
    analyticsLog.debug("analytics service unavailable in this build; no events are reported");
    isInitializing = false;
}

void AnalyticsHelper::TrackGameStart() {
    if (!gateOpen()) return;
    analyticsLog.debug("game start");
}

void AnalyticsHelper::TrackGameEnd() {
    if (!gateOpen()) return;
    analyticsLog.debug("game end");
}

void AnalyticsHelper::TrackCustomEvent(const std::string& kind, const std::string& name,
                                       const std::string& value) {
    if (!gateOpen()) return;
    analyticsLog.debug("{}: {} = {}", kind, name, value);
}
