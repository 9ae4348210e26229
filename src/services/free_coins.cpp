#include "services/free_coins.h"

#include "account/login_time_tracker.h"
#include "engine/scene/object.h"
#include "services/play_add.h"
#include "shell/game_manager.h"

std::string NewsCountWatched::Shown() {
    return std::to_string(GameManager::storedInt("DayOfWathcingNewsCount")) + " / " +
           std::to_string(::PlayAdd::freeCoinsPerDay);
}

void NewsCountWatched::awake() {
    text = object().find<engine::ui::Label>();
    ::PlayAdd::NewFreeCoinDay();
}

void NewsCountWatched::update() {
    if (!text) text = object().find<engine::ui::Label>(); // the label may be added after this
    if (!text) return;
    if (auto shown = Shown(); text->text != shown) text->text = shown;
}

bool DiscountController::PlayAdd() {
    LoginTimeTracker::TrackAd("newsad");
    // The grant needs nothing of the live dispatcher, so a screen opened without one still pays.
    return ::PlayAdd::ShowAd(1);
}
