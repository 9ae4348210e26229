#pragma once
/// RewiewButton: a button of the play days' prompts (the rate button, the follow-us buttons). While its
/// prompt is open it pulses and keeps the rest of the interface locked; it shows or hides itself by
/// its name and the player's language. On the rate button, `Rewiew` opens the game's store page and,
/// once per player, gives the thank-you gift: decoration 3860 and 3000 coins, with the prompt's coin
/// pictures flying to the HUD's coin counter.
///
/// RewiewButton1: the button that opens the store page of the studio's other game, Quenby.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Object;
}

class RewiewButton : public engine::Component {
public:
    static constexpr int giftItem = 3860;
    static constexpr const char* giftEntry = "I3860"; ///< the gift as it stands in the owned list
    static constexpr int giftCoins = 3000;
    /// The two scales the pulse swings between; the button is built at twice its size to rest here.
    static constexpr float pulseHigh = 0.6f, pulseLow = 0.5f;

    // ---- set on the scene object ----------------------------------------------------------------
    engine::Ref<engine::Object> targetCoin;         ///< the coin picture the coins fly to
    std::vector<engine::Ref<engine::Object>> coins; ///< the coin pictures that fly, in order
    /// The world positions of every coin, appended at each press; a flight starts at its coin's entry
    /// of the first press.
    std::vector<engine::Vec3> startPos;

    void onEnable() override;
    void onDisable() override;

    // ---- the rate button ------------------------------------------------------------------------
    /// The click handler: the store page, then the gift unless it was given (or is on its way).
    void Rewiew();
    /// Records the gift: the item, the coins and their analytics record; hides the coins.
    void AddMoney();
    /// Hides the prompt, the object two levels above the button.
    void Close();
    // ---- offered, started by nothing in the game ------------------------------------------------
    /// The platform's in-app review flow. A desktop has no such service, so this takes its error path:
    /// the game's store page opens instead.
    void OpenRewiwe();
    /// Opens the platform store's page of the game directly; only a phone does that, so here it logs a
    /// warning and answers false.
    bool RequestAppReview();
    /// Cycles the colour of the button's image through `colorSteps`, about half a second each, until
    /// stopped.
    void StartColorAnimation();
    inline static const std::array<engine::Color, 7> colorSteps{{
        {1, 0.4779873f, 0.4779873f, 1},
        {1, 0.6993052f, 0.3459119f, 1},
        {1, 0.9651661f, 0.345098f, 1},
        {0.4143792f, 1, 0.345098f, 1},
        {0.345098f, 1, 1, 1},
        {0.1711166f, 0.3138636f, 0.9716981f, 1},
        {0.7238718f, 0.4094576f, 0.9716981f, 1},
    }};

    /// True from a press that gives the gift until the gift is recorded.
    bool giftPending() const { return giftPending_; }

    /// True when the item list (an ItemNumberList) already holds the gift.
    static bool ownsGift(const std::string& owned);
    /// Whether an object of this name shows for `language`; nothing is decided for other names.
    enum class Show { Yes, No, Unchanged };
    static Show showsFor(const std::string& name, const std::string& language);

private:
    engine::Routine StartBuyAnimation();
    engine::Routine PlayMoney(engine::Ref<engine::Object> coin, int index);
    engine::Routine colorCycle();

    bool giftPending_ = false;
    bool locked_ = false;
};

class RewiewButton1 : public engine::Component {
public:
    /// Makes `Open` the click handler of the button on its object.
    void awake() override;
    /// Opens Quenby's page in this platform's store, when the settings name one.
    void Open();
    /// Quenby's page in this platform's store; empty where no store of it is known.
    static std::string page();
};
