#pragma once
/// The pots game's pot: it starts the stored level, judges each tool dropped on it against the
/// level's plan, shows the plant growing step by step and, when the level is won, pops up the success
/// panel. Level 3 opens straight on the prize screen.

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "minigames/pots/pots_rules.h"

#include <array>
#include <string>
#include <vector>

class Tablo;

/// Gorshock: runs the pots game.
class Gorshock : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    // Shared with the location switch and the reward path; either may point at an object of a scene
    // already gone
    inline static ObjectRef succeedPanels; ///< the success panel
    inline static ObjectRef OutButs;       ///< the exit button

    /// Seconds between a won level and its panel.
    static constexpr float panelDelay = 1;
    /// Seconds after a tool leaves the pot until it no longer counts as touching it.
    static constexpr float leaveDelay = 0.1f;

    // ---- set in the scene -------------------------------------------------------------------------
    ObjectRef questButton;                    ///< the hint button
    ObjectRef succeedLine;                    ///< the level progress line; its child L marks level L
    ObjectRef OutBut;                         ///< the exit button
    ObjectRef succeedPanel;                   ///< the success panel (children listed in the scene builder)
    ObjectRef Image;                          ///< the shade behind the success panel
    std::vector<ObjectRef> spritsInGorshock;  ///< the pot after levels 0, 1 and 2
    std::vector<ObjectRef> spritsInGorshock1; ///< after each step of level 0
    std::vector<ObjectRef> spritsInGorshock2; ///< of level 1
    std::vector<ObjectRef> spritsInGorshock3; ///< of level 2
    engine::Ref<Tablo> tablo;                 ///< the plan board, which ticks the steps done
    engine::Ref<engine::audio::AudioSource> bloom; ///< played when a level is won
    bool testMod = false; ///< test switch: opens on the prize screen whatever the stored level

    // ---- state ------------------------------------------------------------------------------------
    engine::Ref<engine::Collider> collision;      ///< the tool that touched the pot last
    std::array<std::string, pots::maxSteps> plan; ///< the current level's plan
    int count = 0;                                ///< the index of the next step
    bool check = false;                           ///< a tool is touching the pot
    inline static bool localcheck = false;        ///< cleared when a tool leaves the pot

    int level() const { return level_; }

    void start() override;
    void update() override;
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// Shows the success panel and its shade, which pops up.
    void Couratinestart();

private:
    void startPrizeLevel();
    void rightStep();
    void wrongStep();
    void won();
    void leftPot();
    void showOnly(const std::vector<ObjectRef>& list, int index);
    void hideAllPictures();
    void playClip(const char* name);

    int level_ = 0;
};
