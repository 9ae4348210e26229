#pragma once
/// The reward requests: the doubled payouts of the timed and season games, the free coins (three a
/// play day), a missed advent day and the end of an event game's wait are not paid by the screen that
/// offers them but by one dispatcher. A screen fills the
/// class-wide request fields and raises `check`; the dispatcher grants the request in its next frame:
/// season points, coins, the kind's counters and waiting time, and for most kinds the way back to the
/// location the player came from.
///
/// The game shows no advertising: a request is granted at once, with nothing shown in between. The
/// dispatcher lives on a kept object of the first scene, so it runs in every scene.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>

/// PlayAdd: the reward requests and their dispatcher.
class PlayAdd : public engine::Component {
public:
    // Reward kinds (`sceneIndex`)
    static constexpr int lakeKind = 1;
    static constexpr int coffeeKind = 2;
    static constexpr int potsKind = 3;
    static constexpr int blenderKind = 4;
    static constexpr int seasonKind = 5;
    static constexpr int potsBonusKind = -2;
    static constexpr int freeCoinsKind = -3;
    static constexpr int adventKind = -80;
    static constexpr int eventWaitKind = -100;
    static constexpr int noKind = -1;

    // ---- the request, shared with every sender ---------------------------------------------------
    inline static engine::Ref<PlayAdd> playAdd; ///< the live dispatcher
    inline static bool check = false;           ///< a request waits to be granted
    inline static bool check1 = false;          ///< go back to the return scene in the next pass
    inline static int coin = 0;                 ///< coins to add
    inline static int sceneIndex = noKind;      ///< the reward kind
    inline static std::string nameGame;         ///< the game's waiting-time key and analytics stem
    inline static int time = 0;                 ///< the game's waiting time in whole hours

    // ---- asking and granting ---------------------------------------------------------------------
    /// Raises the request flag.
    static void StartShowAdd() { check = true; }
    /// Grants the pending request now.
    void ShowAd() { Completed(); }
    /// The free coins: granted at once while the play day has some left ("DayOfWathcingNewsCount"
    /// below `freeCoinsPerDay`); `i` 1 asks for the coins, any other value grants a plain request.
    /// Returns whether a grant was made. Needs nothing of a live dispatcher.
    static bool ShowAd(int i);
    /// A new play day ("CountDay" differs from "DayOfWathcingNews") starts the free-coin count afresh.
    static void NewFreeCoinDay();
    /// The grant: the steps every request takes, then its kind's own.
    static void Completed();
    /// The new waiting time of `nameGame` and the counters of that game.
    static void SetTime();

    // ---- the way back ----------------------------------------------------------------------------
    /// Back to a location: -1 the recorded return scene, 1 to 5 home, café, garden, store, tent.
    void CameraMove(int a);
    /// The HUD back and the transition's cover off (the location was already shown).
    void SetBack();
    /// Loads the scene chosen by `CameraMove` and fades it in.
    void WeitMethod();

    void start() override { playAdd = engine::Ref<PlayAdd>(*this); }
    /// The per-frame pass: a raised request is granted, then a return asked for is made.
    void update() override;

    static constexpr float settleDelay = 0.25f; ///< between the fade out and the load
    static constexpr int freeCoins = 75;        ///< the free-coin reward
    static constexpr int freeCoinsPerDay = 3;
};

/// PlayAddFromCollider: the skip button on a mini-game's entrance sign. A press ends the wait at once
/// (the pots game allows one skip per wait) and the sign is asked to look again.
class PlayAddFromCollider : public engine::Component {
public:
    /// "GorshockGame", "LakeGame", "CofeMashineGame" or "YogurtGame"; any other skips nothing.
    std::string nameGame;
    engine::Ref<engine::Object> tableReminderStatic; ///< the sign's object (its `TimeMiniGameController`)

    /// Ends the wait; returns whether it did.
    bool Skip();
    void onPress(const engine::Touch&) override { Skip(); }

    static constexpr long long skipTicks = 5000; ///< a skip leaves half a millisecond of wait
};
