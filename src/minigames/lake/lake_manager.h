#pragma once
/// The lake game's attempt: how many pieces of litter are sorted, whether the attempt is won or lost,
/// and the opening of its result panel. The counts are class-wide so that the fish, the pieces and
/// the panels' buttons reach them; every way out of the lake resets them.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// LakeManager: runs one attempt at cleaning the lake.
class LakeManager : public engine::Component {
public:
    /// Seconds between the last piece or the last heart and its panel.
    static constexpr float panelDelay = 1;

    // ---- the attempt, class-wide ----------------------------------------------------------------
    inline static int count = 0;          ///< pieces sorted
    inline static bool check = false;     ///< every piece sorted: the success panel is due
    inline static bool check1 = false;    ///< a result panel has been opened
    inline static bool checkDead = false; ///< every heart lost: the failure panel is due
    /// Every piece sorted in this visit: from then on no fish costs a heart.
    inline static bool cleaned = false;
    /// Every heart lost in this visit: nothing sorted after it counts.
    inline static bool lost = false;
    /// A payout was taken: the visit ends with the way out, and no fish costs a heart on it, although
    /// the payout has made the lake ready for the next visit. A scene load clears it.
    inline static bool paidOut = false;

    // ---- the scene's parts ----------------------------------------------------------------------
    engine::Ref<engine::Object> panel;     ///< the success panel
    engine::Ref<engine::Object> OutButt;   ///< the exit button's holder
    engine::Ref<engine::Object> panelDaed; ///< the failure panel
    engine::Ref<engine::Object> allTrash;  ///< the parent of every piece of litter
    engine::Ref<engine::Object> Image; ///< a backdrop shown with a result panel (the panels bring their own)

    // Shared with the location switch and the reward path, which hide them on the way out
    inline static engine::Ref<engine::Object> panels;    ///< the result panel in use
    inline static engine::Ref<engine::Object> OutButts;  ///< the exit button
    inline static engine::Ref<engine::Object> allTrashs; ///< `allTrash`, published

    /// One more piece sorted; the last one makes the success panel due.
    static void Count();
    /// A fresh attempt: nothing sorted, nothing due. Every control that leaves or reloads the lake
    /// calls it, with `FishHealth::Replay`.
    static void Replay();

    /// Opens the result panel in `panels`.
    void Couratinestart();

    void awake() override;
    void update() override;

private:
    void setExitShown(bool on);
};
