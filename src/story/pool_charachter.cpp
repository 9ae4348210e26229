/*
 * Decides which visitors are present and stores each outcome as a flag. RepeatCh picks a rule by
 * number; the rule tests the placed list, the coffee timer or the pots' care times, then shows the
 * visitor and its outfit through the static registry. The awake method fills that registry from
 * the scene's fields, so it has to run before a rule shows one of that scene's visitors. Rules
 * differ in whether they store the flag before or after showing, which decides what remains stored
 * when a step throws.
 */
#include "story/pool_charachter.h"

#include "engine/app/host.h"
#include "garden/fluer.h"
#include "items/item_list.h"
#include "platform/store.h"

#include <array>
#include <charconv>
#include <stdexcept>

namespace {

platform::Store& store() { return engine::host().store(); }

void flag(int visitor, bool present) {
    store().setInt("Ch" + std::to_string(visitor) + "Enable", present ? 1 : 0);
}

/// Shows the visitor, then its outfit `k`; a missing outfit fails after the visitor is shown.
void show(const engine::Ref<engine::Object>& visitor, int k) {
    visitor->setActive(true);
    visitor->child(k).setActive(true);
}

/// Tests `parts` in order for a number from `first` to `last`: every part that is not one stores the
/// visitor's flag as 0; the first that is shows the visitor and stores 1.
void showOnFirstPlaced(int visitor, const std::vector<std::string>& parts, int first, int last, int id) {
    // Part 0 is the text before the first "I", so numbers begin at 1: "I12I3085" is cut into an
    // empty part, "12" and "3085".
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto n = items::ItemList::number(parts[i]);
        if (!n) throw std::invalid_argument("the placed list holds '" + parts[i] + "'");
        // For visitor 8, whose range is 3080 to 3099, part 12 stores 0, then 3085 shows the
        // visitor and stores 1. Parts after that are not read.
        if (*n < first || *n > last) {
            flag(visitor, false);
            continue;
        }
        // Shown before the flag is stored, so a missing outfit throws before a 1 can be written.
        show(PoolCharachter::registered(visitor), id);
        flag(visitor, true);
        return;
    }
}

// Both ends of a range count, so {2590, 2599} gives ten pots, and the eleven ranges together give
// 330.
std::vector<int> gardenPots() {
    static constexpr std::array<std::pair<int, int>, 11> beds{{{2340, 2359},
                                                               {2380, 2399},
                                                               {2410, 2459},
                                                               {2470, 2489},
                                                               {2500, 2529},
                                                               {2550, 2569},
                                                               {2590, 2599},
                                                               {2620, 2629},
                                                               {2640, 2689},
                                                               {2710, 2769},
                                                               {2790, 2829}}};
    std::vector<int> pots;
    for (auto [first, last] : beds)
        for (int n = first; n <= last; ++n) pots.push_back(n);
    return pots;
}

/// The flower lovers' rule: absent first, present on the first cared-for pot.
void showWhileCared(int visitor, std::span<const int> pots, int id) {
    // Stored before the test, so the flag already reads 0 if the test throws.
    flag(visitor, false);
    if (!PoolCharachter::flowerCared(pots)) return;
    // Unlike in showOnFirstPlaced, the 1 is stored before the visitor is shown and stays stored if
    // showing it throws.
    flag(visitor, true);
    show(PoolCharachter::registered(visitor), id);
}

/// The rule of a visitor who is always there.
void showAlways(int visitor, int id) {
    flag(visitor, true);
    show(PoolCharachter::registered(visitor), id);
}

} // namespace

// ---- the registry ------------------------------------------------------------------------------------

engine::Ref<engine::Object>& PoolCharachter::field(int n) {
    // Built on every call because it points at this object's own fields; registered can keep one
    // array, as its targets are static.
    std::array<engine::Ref<engine::Object>*, visitorCount> fields{&Ch1,  &Ch2,  &Ch3,  &Ch4,  &Ch5,  &Ch6,
                                                                  &Ch7,  &Ch8,  &Ch9,  &Ch10, &Ch11, &Ch12,
                                                                  &Ch13, &Ch14, &Ch15, &Ch16};
    // An n outside 1 to 16 throws std::out_of_range: 0 turns into a huge index in the cast, and 17
    // gives index 16, one past the end.
    return *fields.at(static_cast<std::size_t>(n - 1));
}

engine::Ref<engine::Object>& PoolCharachter::registered(int n) {
    static const std::array<engine::Ref<engine::Object>*, visitorCount> statics{
        &Ch1S, &Ch2S,  &Ch3S,  &Ch4S,  &Ch5S,  &Ch6S,  &Ch7S,  &Ch8S,
        &Ch9S, &Ch10S, &Ch11S, &Ch12S, &Ch13S, &Ch14S, &Ch15S, &Ch16S};
    return *statics.at(static_cast<std::size_t>(n - 1));
}

void PoolCharachter::awake() {
    for (int n = 1; n <= visitorCount; ++n)
        if (field(n)) registered(n) = field(n);
}

// ---- shared tests ------------------------------------------------------------------------------------

bool PoolCharachter::placedAmong(const std::vector<std::string>& parts, int first, int last) {
    // The search stops at the first match, so a part that is not a number throws only if it stands
    // before that match.
    for (std::size_t i = 1; i < parts.size(); ++i) {
        auto n = items::ItemList::number(parts[i]);
        if (!n) throw std::invalid_argument("the placed list holds '" + parts[i] + "'");
        if (*n >= first && *n <= last) return true;
    }
    return false;
}

std::vector<std::string> PoolCharachter::placedParts() {
    return items::ItemList(store().getString("indToAdder")).entries();
}

bool PoolCharachter::coffeeBrewing() {
    // Tested apart from the value, so that a game never played and an unreadable time give
    // different messages.
    if (!store().has("CofeMashineGame")) throw std::invalid_argument("the coffee game was never played");
    std::string text = store().getString("CofeMashineGame");
    std::int64_t until = 0;
    const char* end = text.data() + text.size();
    // The whole text must be one number that fits 64 bits. "123x" leaves at short of end and is
    // refused, and an overflow is reported through fault.
    auto [at, fault] = std::from_chars(text.data(), end, until);
    if (text.empty() || fault != std::errc() || at != end)
        throw std::invalid_argument("the coffee game's waiting time reads '" + text + "'");
    // Strictly later: a waiting time equal to now has already run out.
    return until > platform::clock().nowLocal();
}

bool PoolCharachter::flowerCared(std::span<const int> pots) {
    // Read once, so all pots are compared with the same moment. The loop stops at the first pot
    // whose time is still ahead.
    platform::Ticks now = platform::clock().nowLocal();
    for (int pot : pots)
        if (Fluer::LoadDateTime(std::to_string(pot)) > now) return true;
    return false;
}

const std::vector<int>& PoolCharachter::potsOfCh3() {
    static const std::vector<int> pots{1480, 1450, 1451, 1420, 1421, 1390, 1391, 1600, 1601};
    return pots;
}

const std::vector<int>& PoolCharachter::potsOfCh5() {
    // Expanded on the first call and then kept, so the returned reference and spans over it stay
    // valid.
    static const std::vector<int> pots = gardenPots();
    return pots;
}

const std::vector<int>& PoolCharachter::potsOfCh6() {
    static const std::vector<int> pots{400, 380, 381, 382, 383, 384, 300, 280, 281, 282, 283, 284};
    return pots;
}

const std::vector<int>& PoolCharachter::potsOfCh14() {
    // 4460 is tested twice; a second look at the same pot changes nothing.
    static const std::vector<int> pots{4000, 4010, 4030, 4040, 4041, 4100, 4101, 4110, 4120, 4140, 4150,
                                       4160, 4190, 4191, 4192, 4193, 4200, 4210, 4240, 4241, 4340, 4341,
                                       4350, 4351, 4353, 4361, 4390, 4391, 4392, 4400, 4402, 4403, 4420,
                                       4421, 4422, 4430, 4431, 4432, 4433, 4460, 4460, 4161, 4162, 4163};
    return pots;
}

// ---- the rules ---------------------------------------------------------------------------------------

void PoolCharachter::RepeatCh1(int id) {
    // The placed list is tested first: without a number from 1690 to 1719 the coffee time is not
    // read and so cannot throw.
    if (!placedAmong(placedParts(), 1690, 1719)) {
        flag(1, false);
        return;
    }
    if (!coffeeBrewing()) {
        flag(1, false);
        return;
    }
    show(Ch1S, id);
    flag(1, true);
}

void PoolCharachter::RepeatCh2(int id) { showAlways(2, id); }

void PoolCharachter::RepeatCh3(int id) { showWhileCared(3, potsOfCh3(), id); }

void PoolCharachter::RepeatCh4(int id) {
    // If this throws, nothing has been stored yet and the visitor's flag keeps its earlier value.
    if (!coffeeBrewing()) {
        flag(4, false);
        return;
    }
    show(Ch4S, id);
    flag(4, true);
}

void PoolCharachter::RepeatCh5(int id) { showWhileCared(5, potsOfCh5(), id); }

void PoolCharachter::RepeatCh6(int id) { showWhileCared(6, potsOfCh6(), id); }

void PoolCharachter::RepeatCh7(int id) { showAlways(7, id); }

void PoolCharachter::RepeatCh8(int id) { showOnFirstPlaced(8, placedParts(), 3080, 3099, id); }

void PoolCharachter::RepeatCh9() {
    // Hidden before the list is read, so it stays hidden if a part is not a number.
    Ch9S->setActive(false);
    if (placedAmong(placedParts(), 2210, 2239)) Ch9S->setActive(true);
}

// Stores all four flags before showing anything, but shows only Ch10; the objects of the other
// three are shown by their own rules.
void PoolCharachter::RepeatCh10(int id) {
    // Tavi's family lives with her: where she is, they are.
    for (int n : {10, 11, 12, 13}) flag(n, true);
    show(Ch10S, id);
}

void PoolCharachter::RepeatCh11(int id) { showAlways(11, id); }

void PoolCharachter::RepeatCh12(int id) { showAlways(12, id); }

void PoolCharachter::RepeatCh13(int id) { showAlways(13, id); }

void PoolCharachter::RepeatCh14(int id) { showWhileCared(14, potsOfCh14(), id); }

void PoolCharachter::RepeatCh15(int id) {
    // The default equals the value for no film, so a missing entry and a stored -1 give the same
    // result, while 0 counts as a film.
    bool film = store().getInt("FilmNumber", -1) != -1;
    flag(15, film);
    // One value drives the flag, the visitor and outfit id, so this rule hides as well as shows.
    // Other outfits are left as they are.
    Ch15S->setActive(film);
    Ch15S->child(id).setActive(film);
}

// Takes the list already cut by the caller, where RepeatCh8 reads it from the store itself.
void PoolCharachter::RepeatCh16(int id, const std::vector<std::string>& s) {
    showOnFirstPlaced(16, s, 4170, 4179, id);
}

void PoolCharachter::RepeatCh(int n, int id, const std::vector<std::string>& placed) {
    switch (n) {
    case 1:
        return RepeatCh1(id);
    case 2:
        return RepeatCh2(id);
    case 3:
        return RepeatCh3(id);
    case 4:
        return RepeatCh4(id);
    case 5:
        return RepeatCh5(id);
    case 6:
        return RepeatCh6(id);
    case 7:
        return RepeatCh7(id);
    case 8:
        return RepeatCh8(id);
    case 9:
        return RepeatCh9();
    case 10:
        return RepeatCh10(id);
    case 11:
        return RepeatCh11(id);
    case 12:
        return RepeatCh12(id);
    case 13:
        return RepeatCh13(id);
    case 14:
        return RepeatCh14(id);
    case 15:
        return RepeatCh15(id);
    case 16:
        return RepeatCh16(id, placed);
    default:
        throw std::out_of_range("there is no visitor Ch" + std::to_string(n));
    }
}

// ---- markers -----------------------------------------------------------------------------------------

void Ch1::start() {
    // Switched off before the list is read, so a part that is not a number leaves it off. Coffee
    // plays no role here, unlike in RepeatCh1.
    object().setActive(false);
    if (PoolCharachter::placedAmong(PoolCharachter::placedParts(), 1690, 1719)) object().setActive(true);
}

// Tests the same range as RepeatCh8 but stores no flag.
void Ch5::start() {
    object().setActive(false);
    if (PoolCharachter::placedAmong(PoolCharachter::placedParts(), 3080, 3099)) object().setActive(true);
}
