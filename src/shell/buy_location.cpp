/*
 * Sells a location once and unlocks its buttons from a stored flag. Buy checks the flag and the
 * balance, takes the price, reports the purchase, sets the flag and then calls Reload. Since awake
 * also runs Reload, a bought location is unlocked again whenever its object is created.
 */
#include "shell/buy_location.h"

#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "engine/ui/button.h"
#include "platform/store.h"

namespace {
platform::Store& prefs() { return engine::host().store(); }
} // namespace

std::string BuyLocation::key(const std::string& objectName) { return objectName + keySuffix; }

bool BuyLocation::bought(const std::string& objectName) { return prefs().getInt(key(objectName), 0) == 1; }

void BuyLocation::Buy() {
    const std::string& name = object().name;
    // A second tap that comes before the lock has gone must not charge again.
    if (bought(name)) return;
    std::int64_t money = prefs().getInt("Money", 0);
    if (money < price) return;
    prefs().setInt("Money", money - price);
    LoginTimeTracker::TrackMoney();
    LoginTimeTracker::TrackBoughtLocation(name);
    prefs().setInt(key(name), 1);
    Reload();
}

void BuyLocation::Reload() {
    if (!bought(object().name)) return;
    // The flag tested belongs to this object's name, so a linked button with another name stays
    // locked.
    if (Store && Store->name == object().name) unlock(*Store);
    unlock(object());
}

void BuyLocation::unlock(engine::Object& button) const {
    // A button with fewer than two children has no overlay to hide but is still enabled.
    if (button.childCount() > 1) button.child(1).setActive(false);
    if (auto* b = button.find<engine::ui::Button>()) b->setEnabled(true);
    if (!unlockedTag.empty()) button.tag = unlockedTag;
}
