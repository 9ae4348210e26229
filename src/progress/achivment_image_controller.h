#pragma once
/// AchivmentImageController: the watcher of the achievement tiers, on the HUD. Once a second it
/// compares every tier's counter with the value it saw last; a counter that has risen to between
/// three quarters of a tier's threshold and the threshold itself shows the achievement popup, with the
/// picture of the tier's reward, the count and the target (after the first run only). Anything that
/// reaches a tier without a sound of its own raises `check`; the watcher then plays the tier sound and
/// shows the badge `Achive`.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

class AchivmentImageController : public engine::Component {
public:
    static constexpr float period = 1; ///< seconds between two looks

    inline static bool check = false; ///< a tier was reached since the watcher last looked

    engine::Ref<engine::Object> Achive; ///< the HUD's achievement badge
    /// The pictures of the tiers shown so far, by name: the picture of the item each gives.
    std::map<std::string, engine::render::SpritePtr> dict;

    void start() override;
    void onEnable() override;
    void onDisable() override;

    /// One look at every tier, in table order, then at `check`.
    void Check();
    /// The test of one tier: a rise to between 75 % and 100 % of `threshold` shows the popup.
    void CheckAndUnlockAchievement(std::int64_t& lastSeen, const std::string& name,
                                   const std::string& counter, int threshold);

    /// The tier's picture; none for a tier whose item has none.
    engine::render::SpritePtr picture(const std::string& name);
    /// The last value seen of tier `k`'s counter.
    std::int64_t lastSeen(std::size_t k) const { return seen_[k]; }

private:
    std::array<std::int64_t, 75> seen_{};
};
