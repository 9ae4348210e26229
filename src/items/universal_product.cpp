#include "items/universal_product.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "items/item_list.h"
#include "items/item_tables.h"
#include "placement/inventar_adder.h"
#include "placement/sprite_list.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/camera_manager.h"
#include "shell/covert_image_in_ui.h"
#include "shell/play_clip.h"
#include "shell/pool_object.h"
#include "shell/stat.h"
#include "shell/switch_zone.h"

#include <algorithm>

namespace {

const platform::Log logger("UniversalProduct");

platform::Store& store() { return engine::host().store(); }

void click() {
    if (auto* sound = PoolObject::audioSourceSFXstatic.tryGet()) sound->play();
}

} // namespace

std::string UniversalProduct::sceneOfItem(int id) {
    if (id < 0 || id > 4999) return {};
    return std::string(SwitchZone::locationScenes[static_cast<std::size_t>(id / 1000)]);
}

void UniversalProduct::start() {
    if (!isSeasonl) fitPicture();
}

void UniversalProduct::fitPicture() {
    try {
        auto* picture = faviImagel ? faviImagel->find<engine::ui::Image>() : nullptr;
        if (picture && picture->sprite()) shell::CovertImageInUI::SetParam(Id, *picture);
    } catch (const std::exception& e) {
        logger.debug("the picture of {} keeps its frame: {}", Id, e.what());
    }
}

// ---- putting the item on its map ------------------------------------------------------------------

void UniversalProduct::takeOff(const std::string& idText) {
    CameraManager::index = 0;
    CameraManager::indexId = -1;
    items::ItemList placed(store().getString("indToAdder", ""));
    std::vector<std::string> kept;
    for (const auto& e : placed.entries())
        if (!e.empty() && e != idText) kept.push_back(e);
    std::string text;
    for (const auto& e : kept) text += "I" + e;
    store().setString("indToAdder", text);
}

void UniversalProduct::setPos() {
    try {
        shell::playClip(SwitchZone::StartInvs, "OutOfInventarScene");
        shell::playClip(Stat::anims, "OutOfScene");
    } catch (const std::exception& e) {
        logger.debug("no way-out animation: {}", e.what());
    }
    click();
    std::string scene = sceneOfItem(Id);
    if (!scene.empty()) {
        sceneName = scene;
        CameraManager::index = 1;
        CameraManager::indexId = Id;
        if (Stat::panels) Stat::panels->setActive(true);
        if (!items::ItemTables::shared().replaceOnly(Id)) {
            std::string idText = std::to_string(Id);
            items::ItemList placed(store().getString("indToAdder", ""));
            const auto& entries = placed.entries();
            if (std::find(entries.begin(), entries.end(), idText) != entries.end()) takeOff(idText);
        }
    }
    invoke(&UniversalProduct::Load, loadDelay);
}

void UniversalProduct::setPosUnScene() {
    click();
    std::string scene = sceneOfItem(Id);
    if (scene.empty()) return;
    sceneName = scene;
    if (Id / 1000 == 1) invoke(&UniversalProduct::Load, loadDelay);
    CameraManager::index = 1;
    CameraManager::indexId = Id;
    if (items::ItemTables::shared().replaceOnly(Id)) return;
    std::string idText = std::to_string(Id);
    items::ItemList placed(store().getString("indToAdder", ""));
    const auto& entries = placed.entries();
    if (std::find(entries.begin(), entries.end(), idText) != entries.end()) takeOff(idText);
}

void UniversalProduct::Load() { engine::scenes().load(sceneName); }

void UniversalProduct::disPos() {
    if (Id < 1000 || Id > 1999) return;
    // No scene carries that name; the request is logged and the café's map is changed alone.
    if (engine::world().hasScene("CafeScene")) engine::scenes().load("CafeScene");
    InventarAdder::DisFromTheMap(Id, SpriteListCafe::Sprites);
}

void UniversalProduct::ShowPredPanel() {
    if (inventoryPreview) inventoryPreview(*this);
}
