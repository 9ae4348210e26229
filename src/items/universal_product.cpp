/*
 * Carries a tapped item card to its place on a location's map. ShowPredPanel compares the item
 * with the placed list under "indToAdder" and opens a plain or a replace view, or goes straight to
 * setPos; with the inventory's switch above 0 it hands the tap to SetUProf instead. setPos leaves
 * the item's number in CameraManager, or takes an already placed item off the list, and loads the
 * location's scene after a short delay. The preview's working values are static, so a new tap
 * overwrites those of the last card.
 */
#include "items/universal_product.h"

#include "engine/app/host.h"
#include "engine/render/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "garden/fluer.h"
#include "items/item_list.h"
#include "items/item_tables.h"
#include "items/panel_pre_view.h"
#include "placement/inventar_adder.h"
#include "placement/set_u_prof.h"
#include "placement/sprite_list.h"
#include "placement/switch_inventar_local_or_inventar.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/camera_manager.h"
#include "shell/covert_image_in_ui.h"
#include "shell/game_manager.h"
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

namespace ui = engine::ui;
using items::ItemList;

void setShown(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

/// Puts the inventory picture of `id` on `image`; false when the table has none.
bool showPicture(const engine::Ref<ui::Image>& image, int id) {
    auto* i = image.tryGet();
    const auto& pictures = InventarAdder::ImagesStatic;
    // The picture table starts at ItemNumber 1, so id 561 reads entry 560. Id 0 is refused, which
    // keeps the index from falling below zero.
    if (!i || id < 1 || id > static_cast<int>(pictures.size()) || pictures[id - 1].empty()) return false;
    i->setSprite(engine::render::assets().sprite(pictures[id - 1]));
    return true;
}

void showName(const engine::Ref<ui::Label>& label, int id) {
    auto* l = label.tryGet();
    if (!l) return;
    try {
        l->text = InventarAdder::itemName(id, *l);
    } catch (const std::exception&) {
        // Clearing keeps the name of an earlier item from standing beside the new picture.
        l->text.clear();
    }
}

void fitPreview(int id, const engine::Ref<ui::Image>& image) {
    auto* i = image.tryGet();
    if (!i) return;
    try {
        shell::CovertImageInUI::SetParam(id, *i);
    } catch (const std::exception& e) {
        logger.debug("the picture of {} keeps its plain fit: {}", id, e.what());
    }
}

// The preview images are reused from tap to tap, so whatever an earlier fit left on them is put
// back to plain values first.
void resetFavicon(const engine::Ref<ui::Image>& image) {
    auto* i = image.tryGet();
    if (!i) return;
    i->type = ui::Image::Type::Simple;
    i->color = engine::colors::white;
    i->object().localPosition = {0, 0, 0};
    i->object().localScale = {1, 1, 1};
}

bool isWhite(engine::Color c) {
    const float r = c.r - 1, g = c.g - 1, b = c.b - 1, a = c.a - 1;
    // This is the squared distance from opaque white, alpha included: a channel off by 0.001 gives
    // 1e-6 and counts as coloured, while tiny rounding errors do not.
    return r * r + g * g + b * b + a * a < 1e-10f;
}

bool tutorialRuns() { return GameManager::storedInt("FirstIn") != 2; }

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
    // A garden, store or tent item may be a flower: its old care keys start again.
    if (Id >= 2000 && Id <= 4999) Fluer::Disable(idText);
    // The callers have just set these two for this item. Resetting them means that the scene
    // loaded next finds no item waiting to be placed.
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
        // A replace-only item stays waiting even when it is already placed. For other placed items
        // takeOff undoes the two CameraManager assignments above, so it must run after them.
        if (!items::ItemTables::shared().replaceOnly(Id)) {
            std::string idText = std::to_string(Id);
            items::ItemList placed(store().getString("indToAdder", ""));
            const auto& entries = placed.entries();
            if (std::find(entries.begin(), entries.end(), idText) != entries.end()) takeOff(idText);
        }
    }
    // Load reads `sceneName` when it runs, not when it is queued, and by then the placed list has
    // been written.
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

// ---- the inventory card's tap ---------------------------------------------------------------------

int UniversalProduct::slotWidth(int number, int chosen) {
    // Widths may differ within a location because the slot numbers stay apart: in the café, runs
    // of 30 give slots 0 to 33, runs of 15 give 56 and 57, and runs of 10 give 93 to 98.
    switch (number / 1000) {
    case 0:
        return 20;
    case 1:
        if (number >= 1840 && number <= 1869) return 15;
        if (number >= 1930 && number <= 1989) return 10;
        return 30;
    case 2:
        // ShowPredPanel branches off for these numbers before it divides by the width, so the 0
        // never becomes a divisor there.
        if (chosen >= 2870 && chosen <= 2879) return 0;
        // The garden's width follows the chosen item, so both numbers are divided alike. For
        // chosen 2315 the width is 30: 2315 and a placed 2301 both give slot 10, while 2335 gives
        // 11.
        return chosen < 2330 ? 30 : 10;
    case 3:
        return number >= 3950 && number <= 3969 ? 10 : 20;
    case 4:
        return 10;
    default:
        return 0;
    }
}

void UniversalProduct::showPlainView() {
    setShown(PoolObject::Panel1Static1, true);
    setShown(PoolObject::PanelmStatic1, true);
    setShown(PoolObject::Panel2Static1, false);
}

void UniversalProduct::ShowPredPanel() {
    // Set before any early return, so that the shared reference names the tapped card on every
    // path.
    product = *this;
    if (SwitchInventarLocalOrInventar::stored() > 0) {
        if (auto* panel = PoolObject::PanelmStatic1.tryGet())
            if (auto* set = panel->find<SetUProf>()) set->SetUnScene();
        return;
    }
    panelPreView0 = PoolObject::PanelmStatic1 ? PoolObject::PanelmStatic1->find<PanelPreView>() : nullptr;
    auto* background = object().childCount() > 0 ? object().child(0).find<ui::Image>() : nullptr;
    // The colour is read as state here: any background that is not white skips the preview and
    // goes to setPos. A new default colour for unplaced cards would therefore disable their
    // preview.
    if (background && !isWhite(background->color)) {
        setPos();
        return;
    }
    auto* preview = panelPreView0.tryGet();
    if (!preview) {
        logger.warn("the inventory has no preview panel");
        return;
    }
    resetFavicon(preview->favicon0);
    resetFavicon(preview->favicon1);
    resetFavicon(preview->favicon2);

    simb = ItemList(placement::SpriteList::placedList()).entries();
    diva = Id % 1000;
    moda = Id / 1000;
    int replaced = 0;
    bool opened = false;

    bool search = false;
    if (Id < 1000) {
        if (tutorialRuns() && Id >= 561 && Id <= 563) {
            setPos();
            return;
        }
        search = true;
    } else if (Id >= 2870 && Id <= 2879) {
        // The garden's animals share no slot: the plain view, with the card's own picture.
        auto* panel = PoolObject::Panel1Static1.tryGet();
        auto* own = object().childCount() > 1 ? object().child(1).find<ui::Image>() : nullptr;
        if (panel && own && panel->childCount() > 0 && panel->child(0).childCount() > 0)
            if (auto* image = panel->child(0).child(0).find<ui::Image>()) image->setSprite(own->sprite());
        showName(preview->textFavicon0, Id);
        showPlainView();
        opened = true;
    } else if (Id < 5000) {
        search = true;
    }

    if (search) {
        for (std::size_t k = 1; k < simb.size(); ++k) {
            auto e = ItemList::number(simb[k]);
            if (!e) {
                logger.error("the placed list holds '{}', which is no item", simb[k]);
                return;
            }
            if (*e == Id) {
                setPos();
                return;
            }
            if (*e / 1000 != moda) continue;
            try {
                divaS = *e % 1000;
                modaS = *e / 1000;
                // Integer division gives the slot: for chosen 1850 and placed 1841 the width is
                // 15, and 850 / 15 and 841 / 15 are both 56, so the replace view opens.
                modbS = divaS / slotWidth(*e, Id);
                modb = diva / slotWidth(Id, Id);
                if (moda == modaS && modb == modbS) {
                    if (showPicture(preview->favicon1, *e)) {
                        replaced = *e;
                        showName(preview->textFavicon1, *e);
                    }
                    showPicture(preview->favicon2, Id);
                    showName(preview->textFavicon2, Id);
                    setShown(PoolObject::Panel2Static1, true);
                    setShown(PoolObject::PanelmStatic1, true);
                    setShown(PoolObject::Panel1Static1, false);
                    opened = true;
                    break;
                }
                // The plain view is provisional: the loop goes on, and a later entry in the same
                // slot still switches to the replace view.
                showPicture(preview->favicon0, Id);
                showName(preview->textFavicon0, Id);
                showPlainView();
                opened = true;
            } catch (const std::exception& ex) {
                logger.error("the slot of {} against {}: {}", Id, *e, ex.what());
            }
        }
    }
    // A location with nothing placed has no slot to compare: the item is shown alone, so that the tap
    // always answers.
    if (!opened) {
        showPicture(preview->favicon0, Id);
        showName(preview->textFavicon0, Id);
        showPlainView();
    }

    // Fitting comes last, because resetFavicon would wipe an earlier fit. `replaced` is still 0
    // when no placed item's picture was shown.
    fitPreview(Id, preview->favicon0);
    fitPreview(replaced, preview->favicon1);
    fitPreview(Id, preview->favicon2);
}
