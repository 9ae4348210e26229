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
    // Each tier shows the picture of the item it gives.
    const auto& tables = items::ItemTables::shared();
    for (const auto& tier : AchivmentManager::Tiers()) {
        if (dict.contains(tier.name)) continue;
        const auto* item = tables.item(tier.reward);
        if (!item || item->picture.empty()) continue;
        try {
            if (auto sprite = engine::render::assets().sprite(item->picture)) dict[tier.name] = sprite;
        } catch (const std::exception& e) {
            logger.debug("no picture for {}: {}", tier.name, e.what());
        }
    }
    const auto& tiers = AchivmentManager::Tiers();
    for (std::size_t k = 0; k < tiers.size(); ++k) seen_[k] = counterOf(tiers[k].counter);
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
    lastSeen = value;
    if (value > threshold || store().getInt("FirstIn", 0) <= 1 || share < 0.75) return;
    auto* board = PoolObject::alertTabloStatic.tryGet();
    if (!board) return;
    auto picture = dict.find(name);
    board->AchiveAnimation(picture != dict.end() ? picture->second : nullptr, static_cast<float>(value),
                           static_cast<float>(threshold));
}
