/*
 * Fetches the supporters' list into the store and, separately, scrolls through the stored list.
 * start asks for a fetch, whose completion runs LoadKeys and UpdateAdress to write the store.
 * onEnable takes the names from the store and starts Step, so a list that arrives later is shown
 * only at the next enabling. Both sides choose the key by the language stored at that moment.
 */
#include "services/patreon_scroll.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/store.h"
#include "services/patreon_image2.h"
#include "shell/game_manager.h"
#include "shell/localization_manager.h"

#include <algorithm>

namespace {
const platform::Log scrollLog{"PatreonScroll"};
}

const char* PatreonScroll::keyFor(const std::string& language) {
    return language == "ru_RU" ? "vkPatrons" : "Patrons";
}

std::string PatreonScroll::window(const std::vector<std::string>& names, int first, bool& ended) {
    std::string shown;
    ended = false;
    // With 30 names the window from 0 fills exactly and is not the last; the one from 1 finds no
    // index 30, so it shows 29 names and sets `ended`.
    for (int k = std::max(first, 0); k < first + shownAtOnce; ++k) {
        // The window reaches past the list: this is the last step.
        if (k >= static_cast<int>(names.size())) {
            ended = true;
            break;
        }
        shown += names[k];
        shown += ' ';
    }
    return shown;
}

void PatreonScroll::Order() {
    scrollLog.debug("[PatreonScroll Order]");
    auto& config = platform::remoteConfig();
    // Order can be called again, and a second handler would load the list twice for one fetch.
    if (!listening_) {
        config.fetchCompleted.add(*this, [this] {
            if (waiting_) LoadKeys();
        });
        listening_ = true;
    }
    // Set before the fetch, so the answer is taken however soon it comes. Completions that arrive
    // while this is false are ignored.
    waiting_ = true;
    if (engine::hasHost()) config.fetch(engine::host().http());
}

void PatreonScroll::LoadKeys() {
    const char* key = keyFor(shell::LocalizationManager::StoredLanguage());
    res = platform::remoteConfig().getString(key);
    waiting_ = false;
    UpdateAdress();
}

void PatreonScroll::UpdateAdress() {
    if (!res) return;
    scrollLog.debug("ressss {}", *res);
    const char* key = keyFor(shell::LocalizationManager::StoredLanguage());
    auto& store = engine::host().store();
    if (store.getString(key, "null") != *res) store.setString(key, *res);
}

void PatreonScroll::onEnable() {
    count = 0;
    const char* key = keyFor(shell::LocalizationManager::StoredLanguage());
    rs = GameManager::split(engine::host().store().getString(key), ',');
    invokeRepeating(&PatreonScroll::Step, firstStep, stepPeriod);
}

void PatreonScroll::onDisable() { cancelInvoke(&PatreonScroll::Step); }

void PatreonScroll::Step() {
    scrollLog.debug("{} names", rs.size());
    auto* label = object().childCount() > 0 ? object().child(0).find<engine::ui::Label>() : nullptr;
    if (rs.size() == 1) {
        // No names to show: not even those of a list shown before (another language's).
        if (label) label->text.clear();
        if (auto* card = patreon.tryGet()) card->OpenPanel();
        cancelInvoke(&PatreonScroll::Step);
        return;
    }
    bool ended = false;
    std::string shown = window(rs, count, ended);
    if (label) label->text = shown;
    if (ended) cancelInvoke(&PatreonScroll::Step);
    ++count;
}

void PatreonStringScroll::update() {
    progress += engine::time().deltaTime;
    auto& p = object().localPosition;
    const float k = std::clamp(progress, 0.0f, 1.0f);
    p.y += (top - p.y) * k;
    p.z += (0 - p.z) * k;
    // The share is 1 on this step, which would land the picture on `top`, but it is put at
    // `bottom` within the same update.
    if (progress >= 1) {
        p.y = bottom;
        p.z = 0;
        progress = 0;
    }
}
