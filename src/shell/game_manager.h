#pragma once
/// GameManager: the home scene's start-up component. When it is made it gives the device its id once,
/// loads the coin balance and the item lists into its statics, makes the one-time repair of old saves
/// and drops repeated entries from the owned lists; a moment later it shows the prompt of the play
/// day, if any. Its statics hold the saved lists' defaults, which other code reads them with.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}
class PatreonScroll;

class GameManager : public engine::Component {
public:
    /// The 56 items a new game owns and has placed (8 home, 13 café, 9 garden, 15 store, 11 tent).
    static constexpr const char* StarterItems =
        "I1990I1180I1151I1090I1120I1060I1210I1000I1030I1780I1810I1840I100I180I220I320I360I540I560I580I2000"
        "I2030I2060I2090I2120I2150I2180I2330I2690I3140I3220I3540I3563I3683I3701I3723I3743I3760I3780I3800"
        "I3820I3840I3880I4020I4050I4080I4280I4321I4374I4480I4490I4500I4510I4520I1855I3950";
    /// Outfit 0 of characters 1 to 8 and 10 to 16: the outfits a new game owns.
    static constexpr const char* DefaultClothes =
        "100,200,300,400,500,600,700,800,1000,1100,1200,1300,1400,1500,1600";
    /// What each repeated owned entry found by the one-time repair is refunded.
    static constexpr int repeatRefund = 1200;
    /// The delay between this component's creation and the play day's prompt.
    static constexpr float promptDelay = 0.01f;

    // ---- the saved state as loaded; read defaults of their keys ---------------------------------
    inline static std::string allIndexOfBuyedProduct = StarterItems;   ///< the owned items
    inline static std::string indToAdder = StarterItems;               ///< the placed items
    inline static std::string ClothesBuyed = DefaultClothes;           ///< the owned outfits
    inline static std::string ClothesBuyedInLocation = DefaultClothes; ///< the outfits the visitors wear
    inline static std::int64_t check = 0;            ///< "check": 0 until a new game is set up
    inline static std::int64_t GorshocCountitem = 1; ///< the pots game's prize counter
    inline static std::int64_t Money = 100000;       ///< only the read default of "Money" here

    // ---- set on the scene object ----------------------------------------------------------------
    engine::Ref<engine::Object> reweue;        ///< the prompt of play day 2: rate the game
    engine::Ref<engine::Object> socio;         ///< play day 4: follow us
    engine::Ref<engine::Object> PatronSuggest; ///< play day 5: support us
    engine::Ref<PatreonScroll> patreonScroll;  ///< the supporters' list

    void awake() override;
    void start() override;

    // ---- operations -----------------------------------------------------------------------------
    /// Shows the prompt of the play day, once per install.
    void Rew();
    /// Deletes "Money" and then every key of the store.
    void Delite();
    /// Keeps the age that the age control shows (0..1 for 0..100 years).
    static void SetAge(float value);
    /// The one-time repair: repeated entries leave both item lists, each repeated owned entry is paid
    /// back with 1200 coins.
    static void Patch17112023();
    /// The distinct entries in the order they first come, joined with `separator`.
    static std::string RemoveDuplicatesAndJoin(const std::vector<std::string>& inputArray,
                                               const std::string& separator);
    /// Turns input off and hides the HUD's main controls while a prompt is up.
    static void lockScreenForPrompt();
    /// The reverse, when a prompt closes: the HUD's controls come back, then input.
    static void unlockScreenAfterPrompt();

    // ---- reading saves written by any version ------------------------------------------------------
    /// `text` cut at every `separator`, empty entries kept.
    static std::vector<std::string> split(std::string_view text, char separator);
    /// An integer key; one written as decimal text also counts, anything else reads as `def`.
    static std::int64_t storedInt(std::string_view key, std::int64_t def = 0);
    /// A stored whole number that is there but unreadable or outside lo to hi is logged and replaced by
    /// `repaired`; true when it was. For the flags whose damage would set up a new game, replay the
    /// first run or the updates, and so cost the player coins or items.
    static bool repairStoredInt(std::string_view key, std::int64_t lo, std::int64_t hi,
                                std::int64_t repaired);
    /// A text key; anything else reads as `def`.
    static std::string storedText(std::string_view key, const std::string& def = {});

private:
    void assignDeviceId();
    void loadStatics();
};
