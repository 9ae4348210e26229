#pragma once
/// The visitors of the locations and the rules that decide, each time a location starts, whether a
/// visitor is there and in which outfit. A visitor's object is named by its VisitorId ("Ch1" ...
/// "Ch16"); its direct children are its outfits, child k being outfit k (Ch9 has none). Each rule
/// records its outcome in the stored flag VisitorId + "Enable" (1 present, 0 not), which the clothes
/// store and the dialogues read.
///
/// The rules never hide a visitor (but Ch9 and Ch15): the location's sprite list hides them all first.
/// A rule that cannot finish throws where it stopped; what it stored before that stays stored.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "platform/clock.h"

#include <span>
#include <string>
#include <vector>

/// PoolCharachter: the registry of the visitors standing in the scene, and their presence rules.
class PoolCharachter : public engine::Component {
public:
    static constexpr int visitorCount = 16;

    // Scene fields: the visitors of this scene; other locations' stay empty.
    engine::Ref<engine::Object> Ch1, Ch2, Ch3, Ch4, Ch5, Ch6, Ch7, Ch8, Ch9, Ch10, Ch11, Ch12, Ch13, Ch14,
        Ch15, Ch16;

    // The visitors the rules act on: a scene's fields are copied here when its registry is made; an
    // empty field leaves its static as it was.
    inline static engine::Ref<engine::Object> Ch1S, Ch2S, Ch3S, Ch4S, Ch5S, Ch6S, Ch7S, Ch8S, Ch9S, Ch10S,
        Ch11S, Ch12S, Ch13S, Ch14S, Ch15S, Ch16S;

    /// The scene field of visitor `n` (1 … 16).
    engine::Ref<engine::Object>& field(int n);
    /// The static of visitor `n` (1 … 16).
    static engine::Ref<engine::Object>& registered(int n);

    void awake() override;

    // ---- presence rules; `id` is the outfit (OutfitNumber mod 100) -------------------------------
    static void RepeatCh1(int id);  ///< café: a music corner placed while coffee brews
    static void RepeatCh2(int id);  ///< café: always
    static void RepeatCh3(int id);  ///< café: while a café flower is cared for
    static void RepeatCh4(int id);  ///< café: while coffee brews
    static void RepeatCh5(int id);  ///< garden: while a garden flower is cared for
    static void RepeatCh6(int id);  ///< home: while a home flower is cared for
    static void RepeatCh7(int id);  ///< store: always
    static void RepeatCh8(int id);  ///< store: a window seat placed
    static void RepeatCh9();        ///< garden: a compost bin placed; no outfit, no flag
    static void RepeatCh10(int id); ///< home: always; also marks Ch11 to Ch13 present
    static void RepeatCh11(int id); ///< home: always
    static void RepeatCh12(int id); ///< home: always
    static void RepeatCh13(int id); ///< home: always
    static void RepeatCh14(int id); ///< tent: while a tent flower is cared for
    static void RepeatCh15(int id); ///< tent: while a film runs
    /// Tent: an armchair or beanbag among `s`, the placed list cut at every "I".
    static void RepeatCh16(int id, const std::vector<std::string>& s);

    /// Calls the rule of visitor `n` with outfit `id`; `placed` goes to Ch16's. Throws what the rule
    /// throws, and `std::out_of_range` for no such visitor.
    static void RepeatCh(int n, int id, const std::vector<std::string>& placed);

    // ---- the tests the rules share ------------------------------------------------------------------
    /// Whether a number from `first` to `last` stands among `parts` after the first one. A part that is
    /// not a number ends the search with `std::invalid_argument`.
    static bool placedAmong(const std::vector<std::string>& parts, int first, int last);
    /// The saved placed list cut at every "I"; one empty part when nothing is saved.
    static std::vector<std::string> placedParts();
    /// Whether the coffee game's waiting time still runs; throws when it is absent or unreadable.
    static bool coffeeBrewing();
    /// Whether the care time of one of `pots` lies after now.
    static bool flowerCared(std::span<const int> pots);

    /// The pots whose care brings each flower lover, in the order they are tested.
    static const std::vector<int>& potsOfCh3();
    static const std::vector<int>& potsOfCh5();
    static const std::vector<int>& potsOfCh6();
    static const std::vector<int>& potsOfCh14();
};

/// Ch1: a scene object shown only while a music corner (1690 … 1719) is placed.
class Ch1 : public engine::Component {
public:
    void start() override;
};

/// Ch5: a scene object shown only while a window seat (3080 … 3099) is placed.
class Ch5 : public engine::Component {
public:
    void start() override;
};
