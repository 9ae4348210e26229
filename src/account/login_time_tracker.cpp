#include "account/login_time_tracker.h"

#include "engine/app/host.h"
#include "platform/log.h"
#include "platform/store.h"

namespace {
const platform::Log trackerLog{"LoginTimeTracker"};
} // namespace

void LoginTimeTracker::TrackMoney() {
    std::int64_t money = engine::hasHost() ? engine::host().store().getInt("Money", 0) : 0;
    trackerLog.debug("money {}", money);
}

void LoginTimeTracker::TrackItems(const std::string& item) { trackerLog.debug("items {}", item); }

void LoginTimeTracker::TrackDailyTask(const std::string& key) { trackerLog.debug("dailytask {}", key); }

void LoginTimeTracker::TrackBoughtLocation(const std::string& locationname) {
    trackerLog.debug("locationbought {}", locationname);
}

void LoginTimeTracker::TrackAd(const std::string& key) { trackerLog.debug("ad {}", key); }

void LoginTimeTracker::TrackAdWatched(const std::string& key) { trackerLog.debug("adwatched {}", key); }

void LoginTimeTracker::TrackCloth(const std::string& cloth) { trackerLog.debug("cloth {}", cloth); }
void LoginTimeTracker::TrackAchivment(const std::string& id) { trackerLog.debug("achivments {}", id); }

void LoginTimeTracker::TrackRewardDay(const std::string& day) { trackerLog.debug("reward {}", day); }

void LoginTimeTracker::TrackNotificationIn(const std::string& key) {
    trackerLog.debug("notificationin {}", key);
}
