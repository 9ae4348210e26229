/*
 * Watches the saved counter behind each achievement tier and shows a progress notice when one
 * rises close to its threshold. `start` records the current counters in `seen_`, by tier index;
 * while enabled, `Check` runs every `period` and compares the store with them. The same pass
 * answers the `check` flag with a sound and a badge.
 */
#include "progress/achivment_image_controller.h"

#include "engine/app/host.h"
#include "engine/render/assets.h"
#include "items/item_tables.h"
#include "platform/log.h"
#include "platform/store.h"
#include "progress/achivment_manager.h"
#include "shell/alert_tablo.h"
#include "shell/pool_object.h"

namespace {

const platform::Log logger("AchivmentImageController");

platform::Store& store() { return engine::host().store(); }

std::int64_t counterOf(const std::string& counter) {
    return store().getInt(counter, counter == "CountDay" ? 1 : 0);
}

} // namespace

void AchivmentImageController::start() {
    const auto& tiers = AchivmentManager::Tiers();
    // Seeding from the store keeps progress saved earlier from being taken for a new rise.
    for (std::size_t k = 0; k < tiers.size(); ++k) seen_[k] = counterOf(tiers[k].counter);
}

engine::render::SpritePtr AchivmentImageController::picture(const std::string& name) {
    if (auto found = dict.find(name); found != dict.end()) return found->second;
    // Each tier shows the picture of the item it gives, read the first time it is shown.
    engine::render::SpritePtr sprite;
    try {
        const auto* tier = AchivmentManager::tierNamed(name);
        const auto* item = tier ? items::ItemTables::shared().item(tier->reward) : nullptr;
        if (item && !item->picture.empty()) sprite = engine::render::assets().sprite(item->picture);
    } catch (const std::exception& e) {
        logger.debug("no picture for {}: {}", name, e.what());
    }
    // A null result is kept too, so a missing or unreadable picture is not looked up again.
    dict[name] = sprite;
    return sprite;
}

void AchivmentImageController::onEnable() {
    invokeRepeating(&AchivmentImageController::Check, period, period);
}

void AchivmentImageController::onDisable() { cancelInvoke(&AchivmentImageController::Check); }

void AchivmentImageController::Check() {
    const auto& tiers = AchivmentManager::Tiers();
    for (std::size_t k = 0; k < tiers.size(); ++k)
        CheckAndUnlockAchievement(seen_[k], tiers[k].name, tiers[k].counter, *tiers[k].threshold);
    if (check) {
        // Lowered first, so one raising of the flag gives one sound.
        check = false;
        if (auto* sound = PoolObject::audioSourceSFXstatic2.tryGet()) sound->play();
        if (auto* badge = Achive.tryGet()) badge->setActive(true);
    }
}

void AchivmentImageController::CheckAndUnlockAchievement(std::int64_t& lastSeen, const std::string& name,
                                                         const std::string& counter, int threshold) {
    std::int64_t value = counterOf(counter);
    if (lastSeen >= value) return;
    double share = threshold != 0 ? static_cast<double>(value) / threshold : 0;
    logger.debug("новое значение для достижения: {} - {} / {} = {}", name, lastSeen, threshold, share);
    // Recorded before the conditions below, so a rise that shows no notice is not tried again on
    // the next pass.
    lastSeen = value;
    // With a threshold of 20, a rise to 15 (0.75) is shown, 14 (0.7) is too early and 21 is past
    // it. A zero threshold gives share 0 and never shows.
    if (value > threshold || store().getInt("FirstIn", 0) <= 1 || share < 0.75) return;
    auto* board = PoolObject::alertTabloStatic.tryGet();
    if (!board) return;
    board->AchiveAnimation(picture(name), static_cast<float>(value), static_cast<float>(threshold));
}
