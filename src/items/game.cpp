/*
 * Moves coins and items between the saved store and the player's screen. A purchase runs from
 * `TryBuy` to `Buy`, which calls `AddId` to extend the owned list and then takes the coins; a free
 * grant goes from `Get` to `AddId` without touching the balance. The work rests on two saved
 * values, "Money" and "allIndexOfBuyedProduct", so the coin labels hold no balance of their own.
 */
#include "items/game.h"

#include "account/login_time_tracker.h"
#include "engine/app/host.h"
#include "engine/ui/label.h"
#include "garden/flower_book_manage.h"
#include "items/item_list.h"
#include "placement/sprite_list.h"
#include "platform/log.h"
#include "platform/store.h"
#include "seasons/load_seasons_scene.h"
#include "shell/alert_tablo.h"
#include "shell/pool_object.h"

namespace {

const platform::Log logger("Game");

platform::Store& store() { return engine::host().store(); }

/// The text key of the jump menu's label of the location an ItemNumber belongs to; empty above 4999.
std::string locationLabelKey(int id) {
    static constexpr const char* names[] = {"Home", "Cafe", "Gard", "Store", "Chill"};
    // Keeps the index inside the five names: 4999 gives 4, while 5000 would give 5. Item 2500
    // gives 2, "Gard".
    if (id >= 5000) return {};
    int location = id < 1000 ? 0 : id / 1000;
    return std::string("SceneConvas/CanvasHub/Canvas/JumpMenu/") + names[location] + "/Text";
}

} // namespace

// ---- coins and items ------------------------------------------------------------------------------

void Game::Buy(int id, int price) {
    if (store().getInt("Money", 0) >= price) {
        // The flower book's check runs before `AddId`, so the owned list does not yet hold a new
        // `id` at that point; the "money" event comes after the balance is written.
        FlowerBookManage::CheckUpdate(id);
        AddId(id);
        LoadSeasonsScene::AddPoint(1);
        store().setInt("Money", store().getInt("Money", 0) - price);
        Track(std::to_string(id));
        LoginTimeTracker::TrackMoney();
    }
    // Written for a short balance too. These are plain digits, "1500"; the component's next
    // `fixedUpdate` turns them into "1 500".
    if (auto* label = Uis.tryGet()) label->text = std::to_string(store().getInt("Money", 0));
}

bool Game::TryBuy(int id, int price) {
    if (store().getInt("Money", 0) < price) {
        if (auto* board = PoolObject::alertTabloStatic.tryGet()) {
            // A failing toast is logged here so that the label is still refreshed and the caller
            // still gets false.
            try {
                board->Show("NotEnoughMoney");
            } catch (const std::exception& e) {
                logger.error("the shortage was not shown: {}", e.what());
            }
        }
        if (auto* label = Uis.tryGet()) label->text = std::to_string(store().getInt("Money", 0));
        return false;
    }
    Buy(id, price);
    return true;
}

void Game::Get(int id) {
    // The toast's texts are looked up last: a language that lacks one must not cost the player the
    // item, which the caller has already marked as given.
    AddId(id);
    Track(std::to_string(id));
    try {
        std::string text = grantText(id);
        if (auto* board = PoolObject::alertTabloStatic.tryGet()) board->ShowText(text);
    } catch (const std::exception& e) {
        logger.error("the item {} was granted without its toast: {}", id, e.what());
    }
}

std::string Game::grantText(int id) {
    auto& words = PoolObject::localizedText;
    std::string key = locationLabelKey(id);
    std::string location = key.empty() ? std::string() : words.Text(key);
    return words.Text("AlertItemPanel") + words.Text(std::to_string(id)) + "\n\"" + location + "\"";
}

void Game::AddId(int id) {
    std::string owned = store().getString("allIndexOfBuyedProduct", "");
    // Compared as whole numbers: 12 is not found in "I120", where a plain text search would find
    // it.
    if (items::ItemList(owned).contains(id)) return;
    store().setString("allIndexOfBuyedProduct", owned + "I" + std::to_string(id));
    store().flush();
}

void Game::Track(const std::string& id) { LoginTimeTracker::TrackItems(id); }

void Game::Delete(int id) {
    if (id < 1000 || id > 1999) return;
    const auto& sprites = SpriteListCafe::Sprites;
    auto index = static_cast<std::size_t>(id - 1);
    if (index < sprites.size() && sprites[index]) sprites[index]->setActive(false);
}

void Game::adMoney() {
    store().setInt("Money", store().getInt("Money", 0) + 1000);
    LoginTimeTracker::TrackMoney();
}

// ---- the label ------------------------------------------------------------------------------------

std::string Game::moneyText(std::int64_t balance) {
    // Built by hand: the process locale must not change how money looks.
    std::string digits = std::to_string(balance);
    // Also keeps a minus sign beside its digits: the loop would turn "-100" into "- 100".
    if (balance < 1000) return digits;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A space goes wherever a multiple of three digits remains: "1234567" has seven, so spaces
        // fall before indices 1 and 4.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ' ';
        out += digits[i];
    }
    return out;
}

void Game::fixedUpdate() {
    if (auto* label = Ui.tryGet()) label->text = moneyText(store().getInt("Money", 0));
}
