#pragma once
/// The panels that every timed mini-game scene shares, built on the game's own canvas:
///
///   - `buildExitButton`: the way out, a round back button in a holder of its own (the payout panel
///     hides the holder while it is shown);
///   - `buildPayoutPanel`: the success panel. Its quiet button pays once and goes back to the location
///     (`MoneyAddx1`, then `CameraMove`(-1)); its gold, larger button pays double through the reward
///     requests (`MoneyAddx2`(kind)), which also take the player back. A game adds more buttons (a
///     prize) with `addPayoutButton`. Every payout button first locks all of them: one win pays once;
///   - `buildFailurePanel`: the lost game, with a retry and a way out;
///   - `buildHelpButton`: the help button and its picture explanation, opened by itself on the first
///     visit;
///   - `buildGatePanel`: the event game's lock while its waiting time runs;
///   - `buildHearts`: the three hearts of a game that forgives two mistakes.
///
/// Result panels open with the shared pop (`minigames::ResultPop`). A game shows a panel by
/// activating its `root`.
///
///     auto exit = scenes::buildExitButton(canvas, {.onLeave = leave});
///     auto won = scenes::buildPayoutPanel(canvas, {.nameGame = "GorshockGame", .money = 50, .hours = 1,
///                                                  .kind = PlayAdd::potsKind, .exit = exit.holder});
///     ... on a win: won.root->setActive(true);

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "widgets/pill_button.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class MoneySuccessGame;
class Timer2048Game;

namespace scenes {

// ---- the way out ---------------------------------------------------------------------------------

struct ExitOptions {
    std::function<void()> onLeave; ///< run by the button
};

struct ExitButton {
    engine::Ref<engine::Object> holder; ///< the button's own parent: hidden with the button
    engine::Ref<engine::ui::Button> button;
};

/// A back button in the top left corner of `canvas`.
ExitButton buildExitButton(engine::Object& canvas, const ExitOptions& options);

// ---- the success panel ---------------------------------------------------------------------------

struct PayoutOptions {
    std::string nameGame;             ///< the waiting-time key
    int money = 0;                    ///< the single payout
    int hours = 0;                    ///< the waiting time it starts
    int kind = 0;                     ///< the doubled payout's reward kind
    bool season = false;              ///< pays season points
    engine::Ref<engine::Object> exit; ///< hidden while the panel shows
    std::string picture;              ///< a sprite beside the words: the game's own prize
    std::string titleKey = "PayoutTitle";
    std::string textKey = "PayoutText";
    /// The single payout; by default `MoneyAddx1` and back to the location.
    std::function<void(MoneySuccessGame&)> onSingle;
    /// The doubled payout; by default `MoneyAddx2`(kind).
    std::function<void(MoneySuccessGame&)> onDouble;
    bool withDouble = true; ///< false: only the single payout
};

struct PayoutPanel {
    engine::Ref<engine::Object> root;    ///< hidden until the game shows it
    engine::Ref<engine::Object> content; ///< the panel's inside
    engine::Ref<engine::Object> buttons; ///< the row of payout buttons
    engine::Ref<MoneySuccessGame> payout;
    engine::Ref<engine::ui::Button> single;
    engine::Ref<engine::ui::Button> doubled; ///< null without one
    engine::Ref<engine::ui::Label> text;     ///< the words under the title
};

PayoutPanel buildPayoutPanel(engine::Object& canvas, const PayoutOptions& options);

struct PayoutButtonOptions {
    std::string textKey;
    std::string amount; ///< written after the words, with a coin before it; none: no coin
    widgets::PillLook look = widgets::PillLook::Gold;
    std::function<void(MoneySuccessGame&)> onPay;
};

/// Another payout button on `panel`'s row, locked with the others when any of them pays.
widgets::PillButton addPayoutButton(const PayoutPanel& panel, const PayoutButtonOptions& options);

/// Whether `panel`'s payout buttons still pay (none has been pressed since it was shown).
bool payoutOpen(const PayoutPanel& panel);

// ---- the lost game -------------------------------------------------------------------------------

struct FailureOptions {
    std::string picture;
    std::string titleKey = "FailureTitle";
    std::string textKey = "FailureText";
    std::function<void()> onRetry;    ///< the gold button
    std::function<void()> onLeave;    ///< the quiet button
    engine::Ref<engine::Object> exit; ///< hidden while the panel shows
};

struct FailurePanel {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Button> retry, leave;
};

FailurePanel buildFailurePanel(engine::Object& canvas, const FailureOptions& options);

// ---- help ----------------------------------------------------------------------------------------

/// One step of a picture explanation: a picture and a few words under it.
struct HelpStep {
    std::string picture;
    std::string textKey;
};

struct HelpOptions {
    std::string name; ///< the button's name, also the key of "seen once"
    std::string titleKey = "HelpTitle";
    std::vector<HelpStep> steps; ///< one to four, shown left to right
    std::function<void()> onClose;
};

struct HelpButton {
    engine::Ref<engine::Object> button; ///< carries `CheckFirsTutor`
    engine::Ref<engine::Object> panel;  ///< the explanation
};

/// The help button in the top right corner of `canvas`, and its explanation.
HelpButton buildHelpButton(engine::Object& canvas, const HelpOptions& options);

// ---- the event game's gate -----------------------------------------------------------------------

struct GateOptions {
    std::string nameGame;                       ///< the event game's name
    engine::Ref<engine::Collider> playCollider; ///< switched off while locked
};

struct GatePanel {
    engine::Ref<engine::Object> root;  ///< carries the gate
    engine::Ref<engine::Object> panel; ///< the covering panel
    engine::Ref<Timer2048Game> gate;
};

GatePanel buildGatePanel(engine::Object& canvas, const GateOptions& options);

// ---- the hearts ----------------------------------------------------------------------------------

struct Hearts {
    engine::Ref<engine::Object> row; ///< its children are the hearts
    /// Right to left, the order they are lost in. A heart's own picture is the empty one; its child
    /// 0, the full one, lies over it; its clip "HeartLost" swells it as it goes.
    std::array<engine::Ref<engine::Object>, 3> hearts;
};

/// Three hearts at the top middle of `canvas`, level with the corner buttons.
Hearts buildHearts(engine::Object& canvas);

} // namespace scenes
