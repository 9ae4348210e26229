#pragma once
/// A location that is bought once with coins (the store and the tent). The purchase is kept under the
/// name of the carrying object + "BuyLocation" ("StoreBuyLocation", "ChillBuyLocation"), so the same
/// flag unlocks that location's buttons on every screen. A locked button has its own button switched
/// off and its child 1 is the lock overlay, which holds the buy button.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>

/// BuyLocation: the purchase of a location and the unlocking of its button.
class BuyLocation : public engine::Component {
public:
    static constexpr const char* keySuffix = "BuyLocation";
    /// The two flags that the tasks, the talks and the cloud copy read.
    static constexpr const char* storeKey = "StoreBuyLocation";
    static constexpr const char* chillKey = "ChillBuyLocation";

    // Set on the scene object
    int price = 0;                     ///< in coins
    engine::Ref<engine::Object> Store; ///< a button of the same name is unlocked with this one
    std::string unlockedTag;           ///< the tag an unlocked button takes; empty: left as it is

    // The purchase flag
    /// "StoreBuyLocation" for an object named "Store".
    static std::string key(const std::string& objectName);
    /// The flag under the key of `objectName` is 1.
    static bool bought(const std::string& objectName);

    // Buying
    /// Pays the price and unlocks the location; with too few coins, or once it is bought, nothing.
    void Buy();
    /// Unlocks the buttons when the location is bought; otherwise leaves them as they are.
    void Reload();

    void awake() override { Reload(); }

private:
    void unlock(engine::Object& button) const;
};
