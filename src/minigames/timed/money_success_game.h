#pragma once
/// The payout of a won mini-game, on its success panel: the panel's buttons call these operations.
/// Each payout adds coins (season points for a season or event game), starts the game's next waiting
/// time and raises the game's counters. The doubled payout is a reward request that the dispatcher
/// grants in the next frame, and that also takes the player back to the location.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

#include <string>

/// MoneySuccessGame: a success panel's payouts.
class MoneySuccessGame : public engine::Component {
public:
    // Set per panel
    engine::Ref<engine::ui::Label> text; ///< shows `texts`; none is fine
    bool _isSeason = false;              ///< a season or event game: pays season points
    std::string nameGame;                ///< the waiting-time key (and an event game's name)
    int money = 0;                       ///< the single payout
    int time = 0;                        ///< hours of waiting after a payout
    engine::Ref<engine::Object> _exite;  ///< the game's exit, hidden while the panel shows

    // Shared
    inline static std::string texts;                      ///< a message for the label
    inline static engine::Ref<engine::Object> ConvasGame; ///< the last started panel's parent

    // ---- payouts ---------------------------------------------------------------------------------
    /// `money` once, then `SetTime`.
    void MoneyAddx1();
    /// Twice `money` as a reward request of `kind`.
    void MoneyAddx2(int kind);
    /// Twice `money` at once, the single-tier counter of `kind`, then `SetTime`.
    void MoneyX3Bonus(int kind);
    /// `coins` coins, 3 season points and the grow-flowers counter; the game stays free.
    void MoneyAddx2FREE(int coins);
    /// A season point, the next waiting time and the game's counters.
    void SetTime();
    /// The event game's waiting time.
    void SetSeasonInfo();
    /// Nothing: kept for panels whose buttons name it.
    void SetAchive() {}

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void update() override;
};
