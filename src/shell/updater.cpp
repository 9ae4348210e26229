/*
 * Brings the saved item and outfit lists up to date by appending the entries of each step not yet
 * applied. The stored updateCount is the index of the next step to run. The order in start
 * matters: damaged marks are repaired first, then CheckVersion may move updateCount, and only then
 * is it read for the loop.
 */
#include "shell/updater.h"

#include "engine/app/host.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/game_manager.h"

#include <algorithm>
#include <limits>

namespace {
platform::Store& store() { return engine::host().store(); }
const platform::Log updateLog{"Updater"};
} // namespace

void Updater::start() {
    const std::string owned = "allIndexOfBuyedProduct";
    // Damaged marks count as applied: the steps again would list and place their items a second time.
    GameManager::repairStoredInt("updateCount", 0, std::numeric_limits<std::int64_t>::max(), version + 1);
    GameManager::repairStoredInt("UpdaterFix", 0, 1, 1);
    CheckVersion(owned, 'I');
    auto& s = store();
    auto i = std::max<std::int64_t>(0, GameManager::storedInt("updateCount"));
    bool first = true;
    // With version 4 and a stored 2, steps 2, 3 and 4 run and 5 is stored afterwards, so the next
    // start runs none. The bound looks at addNewIndexOfByed alone, so the other three tables need
    // an entry for each of its steps.
    for (; i <= version && i < static_cast<int>(addNewIndexOfByed.size()); ++i) {
        // The owned list is tidied once, and only if there is a step to apply.
        if (first) ClearEmpteyValue(owned, 'I');
        first = false;
        auto step = static_cast<std::size_t>(i);
        s.setString(owned, GameManager::storedText(owned, GameManager::allIndexOfBuyedProduct) +
                               addNewIndexOfByed[step]);
        s.setString("indToAdder",
                    GameManager::storedText("indToAdder", GameManager::indToAdder) + addNewIndToAdder[step]);
        s.setString("ClothesBuyed", GameManager::storedText("ClothesBuyed", GameManager::ClothesBuyed) +
                                        addNewClothesAll[step]);
        s.setString("ClothesBuyedInLocation",
                    GameManager::storedText("ClothesBuyedInLocation", GameManager::ClothesBuyedInLocation) +
                        addNewClothesInvent[step]);
    }
    s.setInt("updateCount", version + 1);
}

// Looks for the entry 3140 in the list. If it is there, updateCount becomes 2, so the loop in
// start begins at step 2, and UpdaterFix makes later checks return at once. If it is not, nothing
// is stored and the next start looks again.
void Updater::CheckVersion(const std::string& key, char spltValue) {
    try {
        if (GameManager::storedInt("UpdaterFix") != 0) return;
        auto entries =
            GameManager::split(GameManager::storedText(key, GameManager::allIndexOfBuyedProduct), spltValue);
        // Starts at 1 because the mark stands before each entry, as ClearEmpteyValue writes it, so
        // the first piece is what precedes the first mark.
        for (std::size_t i = 1; i < entries.size(); ++i) {
            if (entries[i] != "3140") continue;
            store().setInt("UpdaterFix", 1);
            store().setInt("updateCount", 2);
            return;
        }
    } catch (const std::exception& e) {
        updateLog.warn("version check skipped: {}", e.what());
    }
}

// Rebuilds the list with one mark before each entry: both "I12II7" and "12I7" become "I12I7".
// Steps appended later rely on no stray marks being left over.
void Updater::ClearEmpteyValue(const std::string& key, char spltValue) {
    std::string out;
    for (const auto& entry : GameManager::split(GameManager::storedText(key), spltValue))
        if (!entry.empty()) out += spltValue + entry;
    store().setString(key, out);
}
