/*
 * Carries an outfit from purchase to wearing, with its state kept in two comma-separated
 * preference lists. Buy extends the owned list and calls Reload, which reads it back and unlocks
 * the card; Set edits the worn list and then starts the trip to the visitor.
 */
#include "items/character_items.h"

#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "engine/ui/button.h"
#include "items/item_list.h"
#include "placement/add_play_buy.h"
#include "platform/log.h"
#include "platform/store.h"
#include "seasons/load_seasons_scene.h"
#include "shell/game_manager.h"
#include "shell/play_clip.h"
#include "shell/pool_object.h"
#include "shell/switch_zone.h"

namespace {

const platform::Log logger("CharacterItems");

platform::Store& prefs() { return engine::host().store(); }

std::string join(const std::vector<std::string>& pieces) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) out += (i ? "," : "") + pieces[i];
    return out;
}

/// The location's view is set this far from its reference point once the scene opens.
constexpr engine::Vec3 nudgeOffset{0, -9.99f, 0};

} // namespace

// Outfit 312 belongs to visitor 3, so "Ch3Enable" is read.
bool CharacterItems::present(int outfit) {
    return GameManager::storedInt("Ch" + std::to_string(characterOf(outfit)) + "Enable") == 1;
}

// The bands are tested in rising order, so each line needs just its upper bound: 450 passes 100
// and 300 and stops at 500, giving item 1999 and target 2.
CharacterItems::Trip CharacterItems::tripOf(int outfit) {
    if (outfit < 100) return {};
    if (outfit < 300) return {-1, 2};
    if (outfit < 500) return {1999, 2};
    if (outfit < 600) return {2999, 3};
    if (outfit < 700) return {999, 1};
    if (outfit < 900) return {-1, 4};
    if (outfit < 1000) return {};
    if (outfit < 1400) return {-1, 1};
    if (outfit < 1500) return {4999, 5};
    if (outfit < 1700) return {-1, 5};
    return {};
}

void CharacterItems::Buy() {
    auto& s = prefs();
    if (s.getInt("Money", 0) < Price) return;
    s.setInt("Money", s.getInt("Money", 0) - Price);
    LoginTimeTracker::TrackMoney();
    LoginTimeTracker::TrackCloth(std::to_string(Id));
    // The list must be written before Reload, which reads it again to unlock the card.
    s.setString("ClothesBuyed", s.getString("ClothesBuyed", "") + "," + std::to_string(Id));
    Reload();
    LoadSeasonsScene::AddPoint(1);
}

void CharacterItems::Reload() {
    simb = GameManager::split(prefs().getString("ClothesBuyed", ""), ',');
    const std::string idText = std::to_string(Id);
    for (const auto& piece : simb) {
        // Both conditions are needed: an owned outfit stays locked while its visitor is absent.
        if (piece != idText || !present(Id)) continue;
        auto& card = object();
        if (card.childCount() > 0)
            if (auto* button = card.child(0).find<engine::ui::Button>()) button->interactable = true;
        if (card.childCount() > 4) card.child(4).setActive(false);
    }
}

void CharacterItems::Set() {
    auto& s = prefs();
    const std::string idText = std::to_string(Id);
    auto worn = GameManager::split(s.getString("ClothesBuyedInLocation", ""), ',');
    for (const auto& piece : worn)
        if (piece == idText) return;
    // The new outfit takes the place of the same visitor's old one: with 312 chosen, "105,305"
    // becomes "105,312". Pieces that are not numbers stay as they are.
    for (auto& piece : worn) {
        auto number = items::ItemList::number(piece);
        if (number && characterOf(*number) == characterOf(Id)) piece = idText;
    }
    s.setString("ClothesBuyedInLocation", join(worn));

    SwitchZone* zone = PoolObject::StartImageInventarStatic
                           ? PoolObject::StartImageInventarStatic->find<SwitchZone>()
                           : nullptr;
    // The animation is optional; a failure here must not stop the move to the location.
    try {
        if (zone) shell::playClip(zone->StartInv, "OutOfInventarScene");
    } catch (const std::exception& e) {
        logger.debug("no way-out animation: {}", e.what());
    }
    Trip trip = tripOf(Id);
    if (trip.cameraItem >= 0) AddPlayBuy::request(trip.cameraItem, nudgeOffset);
    if (trip.target != 0 && zone) zone->CameraMove(trip.target);
}
