/*
 * Brings the saved state into order when the home scene is made, then leads the player through a
 * chain of prompts. The start-up first repairs damaged marks, then loads the statics, then runs
 * the one-time refund, and only then drops repeats, since each step relies on the one before. The
 * prompts depend on flags in the store, each opening the way for the next. Reads of saved numbers
 * and lists go through the stored and split helpers, which turn absent or malformed values into
 * defaults.
 */
#include "shell/game_manager.h"

#include "account/analytics_helper.h"
#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/store.h"
#include "services/patreon_scroll.h"
#include "shell/closer_all_colider.h"
#include "shell/ignor_collaider_on_button.h"
#include "shell/stat.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace {

const platform::Log startLog{"GameManager"};

platform::Store& store() { return engine::host().store(); }

/// The HUD's controls that a prompt hid, so that closing it shows just those again.
std::vector<engine::Ref<engine::Object>> hiddenByPrompt;

void hide(engine::Object* o) {
    // Only controls that were showing are recorded. One that was already hidden for another reason
    // stays hidden after the prompt, and a second lock adds no duplicates.
    if (!o || !o->activeSelf()) return;
    o->setActive(false);
    hiddenByPrompt.emplace_back(o);
}

/// The entries of an ItemNumberList, without the empty ones.
std::vector<std::string> numbers(const std::string& list) {
    std::vector<std::string> out;
    // A list such as "I5I7" splits into "", "5" and "7"; the empty entry would otherwise count as
    // an item.
    for (auto& entry : GameManager::split(list, 'I'))
        if (!entry.empty()) out.push_back(std::move(entry));
    return out;
}

} // namespace

// The piece after the last separator is added too, so the result has at least one entry: an empty
// text gives one empty entry, and "5," gives "5" and "".
std::vector<std::string> GameManager::split(std::string_view text, char separator) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = text.find(separator, start);
        out.emplace_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

std::int64_t GameManager::storedInt(std::string_view key, std::int64_t def) {
    auto& s = store();
    if (!s.holdsText(key)) return s.getInt(key, def);
    std::string text = s.getString(key);
    std::int64_t n = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be a number: "12" reads as 12, while "12a", an empty text or a number
    // too large for 64 bits gives the default and a warning.
    if (ec == std::errc() && end == text.data() + text.size()) return n;
    s.warnUnread(key, "a whole number");
    return def;
}

bool GameManager::repairStoredInt(std::string_view key, std::int64_t lo, std::int64_t hi,
                                  std::int64_t repaired) {
    auto& s = store();
    // An absent key is no damage: a new game has none of these marks yet and must keep its
    // defaults.
    if (!s.has(key)) return false;
    // The smallest 64-bit value stands for "could not be read", so it cannot pass as a valid
    // stored number even if `lo` allows it.
    constexpr auto unreadable = std::numeric_limits<std::int64_t>::min();
    const auto value = storedInt(key, unreadable);
    if (value != unreadable && value >= lo && value <= hi) return false;
    startLog.warn("'{}' is damaged ({}); taken as {}", key,
                  value == unreadable ? std::string("unreadable") : std::to_string(value), repaired);
    s.setInt(key, repaired);
    return true;
}

std::string GameManager::storedText(std::string_view key, const std::string& def) {
    return store().getString(key, def);
}

std::string GameManager::RemoveDuplicatesAndJoin(const std::vector<std::string>& inputArray,
                                                 const std::string& separator) {
    std::unordered_set<std::string> seen;
    std::string out;
    // A flag is needed because `out` is still empty after an empty first entry: "" and "5" must
    // join to "I5", which a test for an empty `out` would turn into "5".
    bool first = true;
    for (const auto& entry : inputArray) {
        if (!seen.insert(entry).second) continue;
        if (!first) out += separator;
        out += entry;
        first = false;
    }
    return out;
}

// ---- creation ------------------------------------------------------------------------------------

void GameManager::awake() {
    assignDeviceId();
    // The flag is class-wide and outlives a scene, so a touch that cleared it earlier must not
    // keep the new view from being dragged.
    IgnorCollaiderOnButton::check = true;
    // A damaged first-run stage or new-game mark is taken as done rather than starting over.
    repairStoredInt("FirstIn", 0, 2, 2);
    repairStoredInt("check", 0, std::numeric_limits<std::int64_t>::max(), 1);
    // Comes after the repairs: an unreadable "check" would otherwise load as its default 0, the
    // mark of a game not yet set up.
    loadStatics();
    auto& s = store();
    // Writes the default outfits when the key is absent. The clean-up at the end reads this key
    // with an empty default and would otherwise store an empty list.
    s.setString("ClothesBuyed", storedText("ClothesBuyed", ClothesBuyed));
    s.setString("ClothesBuyedInLocation", storedText("ClothesBuyedInLocation", ClothesBuyedInLocation));
    invoke(&GameManager::Rew, promptDelay);
    if (patreonScroll) patreonScroll->Order();
    // Must run before repeats are dropped below, because the refund is counted from them. The mark
    // is set afterwards, so later starts skip it.
    if (storedInt("Patch17112023") == 0) {
        Patch17112023();
        s.setInt("Patch17112023", 1);
    }
    // The empty entry before the leading "I" stays first, so a well-formed list keeps its "I".
    s.setString("allIndexOfBuyedProduct",
                RemoveDuplicatesAndJoin(split(storedText("allIndexOfBuyedProduct"), 'I'), "I"));
    s.setString("ClothesBuyed", RemoveDuplicatesAndJoin(split(storedText("ClothesBuyed"), ','), ","));
}

void GameManager::start() { AnalyticsHelper::Init(); }

void GameManager::assignDeviceId() {
    // An id already stored is kept, so it stays the same even if the device's name changes.
    if (!storedText("ID_Device").empty()) return;
    std::string id =
        platform::Device::newGuid() + "," + platform::Device::model() + "-" + platform::Device::name();
    store().setString("ID_Device", id);
    startLog.info("device id assigned");
}

void GameManager::loadStatics() {
    // Each static is its own default, so an absent key leaves the value it already holds.
    GorshocCountitem = storedInt("GorshocCountitem", GorshocCountitem);
    check = storedInt("check", check);
    indToAdder = storedText("indToAdder", indToAdder);
    allIndexOfBuyedProduct = storedText("allIndexOfBuyedProduct", allIndexOfBuyedProduct);
    Money = storedInt("Money", Money);
}

void GameManager::Patch17112023() {
    auto& s = store();
    auto placed = numbers(storedText("indToAdder", indToAdder));
    s.setString("indToAdder", "I" + RemoveDuplicatesAndJoin(placed, "I"));
    auto owned = numbers(storedText("allIndexOfBuyedProduct", allIndexOfBuyedProduct));
    std::string distinct = RemoveDuplicatesAndJoin(owned, "I");
    // Splitting an empty text gives one empty entry, so an empty list must count as 0 by hand. For
    // "I5I7I5", three entries are owned and two kept, so one repeat pays 1200.
    std::size_t kept = distinct.empty() ? 0 : split(distinct, 'I').size();
    auto repeated = static_cast<std::int64_t>(owned.size() - kept);
    s.setInt("Money", storedInt("Money", Money) + repeatRefund * repeated);
    s.setString("allIndexOfBuyedProduct", "I" + distinct);
}

void GameManager::Delite() {
    auto& s = store();
    s.remove("Money");
    s.removeAll();
}

void GameManager::SetAge(float value) {
    // Fractions of a year are cut off: 0.255 is stored as 25.
    store().setInt("PlayerAge", static_cast<std::int64_t>(std::trunc(value * 100)));
}

// ---- the play days' prompts ------------------------------------------------------------------------

void GameManager::Rew() {
    auto& s = store();
    const std::int64_t day = storedInt("CountDay");
    const bool ukrainian = storedText("Language") == "ua_UA";
    auto flag = [&](const char* key) { return storedInt(key); };
    if (day == 2 && flag("ReviewShowed") == 0) {
        s.setInt("ReviewShowed", 1);
        if (reweue) reweue->setActive(true);
        CloserAllColider::ColseAllButtonsStatic(false);
    }
    // Day 3 shows nothing; it only sets the flag that days 4 and 5 ask for.
    if (day == 3 && flag("DiscontSuggest") == 0 && flag("ReviewShowed") == 1) s.setInt("DiscontSuggest", 1);
    if (flag("ReviewShowed") == 1 && flag("DiscontSuggest") == 1 && day == 4 &&
        flag("SocioNetworkFollow") == 0) {
        // Set even when the prompt is left out for the language or an unset object, because day 5
        // requires it.
        s.setInt("SocioNetworkFollow", 1);
        // A prompt with nothing to press is not shown (the build names no page).
        if (!ukrainian && socio) {
            socio->setActive(true);
            lockScreenForPrompt();
        }
    }
    if (day == 5 && flag("PatronSuggest") == 0 && flag("ReviewShowed") == 1 && flag("DiscontSuggest") == 1 &&
        flag("SocioNetworkFollow") == 1) {
        s.setInt("PatronSuggest", 1);
        if (!ukrainian && PatronSuggest) {
            PatronSuggest->setActive(true);
            lockScreenForPrompt();
        }
    }
}

void GameManager::lockScreenForPrompt() {
    // Input goes off first, so it is off even when there are no panels to hide.
    CloserAllColider::ColseAllButtonsStatic(false);
    if (!Stat::panels) return;
    auto& hud = *Stat::panels;
    // An index past the last child gives null, which `hide` skips, so a HUD with fewer children is
    // accepted.
    auto child = [](engine::Object& o, int i) { return i < o.childCount() ? &o.child(i) : nullptr; };
    hide(child(hud, 0));
    if (auto* row = child(hud, 1))
        for (int i = 0; i < 4; ++i) hide(child(*row, i));
    hide(child(hud, 3));
    hide(child(hud, 4));
}

void GameManager::unlockScreenAfterPrompt() {
    for (auto& o : hiddenByPrompt)
        if (o) o->setActive(true);
    // Emptied so that the next prompt starts its own record and does not show these controls
    // again.
    hiddenByPrompt.clear();
    CloserAllColider::ColseAllButtonsStatic(true);
}
