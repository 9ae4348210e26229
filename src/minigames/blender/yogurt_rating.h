#pragma once
/// The balance while a drink blends, its rating in stars and the play's coins: the marker drifts along
/// the balance bar and the player steers it back (tilt, the arrow keys, or a sideways drag); its zone
/// is sampled ten times a second, and the mean gives the drink's stars. Four drinks end on the
/// between-drinks panel, the fifth on the payout panel with the play's total.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "minigames/blender/blender_rules.h"

#include <array>
#include <vector>

namespace engine::ui {
class Image;
class Label;
} // namespace engine::ui
class MoneySuccessGame;
class BlenderLogic;
class BlenderAnimation;
class RecipeBlender;

/// YogurtResca: the balance marker, a child of the play area's root.
class YogurtResca : public engine::Component {
public:
    blender::BalanceBar bar;          ///< its zones, in the root's units
    inline static int rate = 5;       ///< the marker's rating now, 1 to 5
    float force = 0;                  ///< where the marker is steered to, on x
    engine::Vec3 startPosition{};     ///< where it rests between drinks
    bool checkRand = false;           ///< a new drift is due
    bool checkPos = false;            ///< in play
    engine::Vec3 randomForce{};       ///< the drift now
    engine::Ref<engine::Object> hint; ///< the words on how to steer, shown while in play

    static constexpr float steer = 0.25f;     ///< x per sixtieth of a second at full tilt
    static constexpr float driftEvery = 1.5f; ///< seconds between drifts
    static constexpr float firstDrift = 0.5f;

    void awake() override;
    void update() override;
    void StartPlay();
    void StopPlay();
    void UpdateCheck() { checkRand = true; }

    /// One frame of play with the tilt `a` (-1..1) over `dt` seconds.
    void steerBy(float a, float dt);

private:
    engine::Routine RandomForce();
};

/// One drink's slot on a result panel: its cup (tinted to the drink), its name and its stars.
struct DrinkSlot {
    engine::Ref<engine::ui::Image> cup;
    engine::Ref<engine::ui::Label> name;
    std::array<engine::Ref<engine::Object>, 5> stars; ///< lit stars, the first `stars` shown
};

/// YogurtRatingSistem: samples the marker while a drink blends, then shows its result.
class YogurtRatingSistem : public engine::Component {
public:
    std::array<DrinkSlot, blender::drinksPerPlay> finalSlots; ///< the final panel's five drinks
    DrinkSlot transSlot;                                      ///< the between panel's drink
    std::array<engine::Ref<engine::Object>, blender::drinksPerPlay> coctailsFavicons; ///< drinks left
    engine::Ref<engine::Object> succeedPanel;                                         ///< the final panel
    engine::Ref<engine::Object> succeedPanelTransit;         ///< the between-drinks panel
    engine::Ref<engine::ui::Label> transRating;              ///< the between panel's words
    engine::Ref<engine::ui::Label> transCoins;               ///< its coins
    engine::Ref<engine::ui::Label> finalTotal;               ///< the final panel's total
    engine::Ref<engine::ui::Label> finalSingle, finalDouble; ///< its payout buttons' words
    engine::Ref<YogurtResca> yogurtResca;
    engine::Ref<MoneySuccessGame> moneySuccessGame;

    static constexpr float step = 0.1f; ///< between samples
    static constexpr float seconds = 5.0f;

    float takt = 0;
    int countRate = 0;
    float rate = 0;
    int coctailFavi = 0;
    int coctailCount = 0;
    std::array<int, blender::drinksPerPlay> coctailDone{};
    std::array<int, blender::drinksPerPlay> starsDone{};

    void onEnable() override;
    void StartFixingRating();
    void Fixeage();
    bool rating() const { return rating_; }

private:
    void showFinal(int stars);
    void showBetween(int stars);
    void fillSlot(const DrinkSlot& slot, int recipe, int stars);
    bool rating_ = false;
};

/// YogurtMoneyController: the play's coins and drinks so far, the next drink, and the reset on leaving.
class YogurtMoneyController : public engine::Component {
public:
    inline static int money = 0;          ///< coins of the play so far
    inline static int transitCounter = 0; ///< drinks rated so far

    engine::Ref<YogurtRatingSistem> yogurtRatingSistem;
    engine::Ref<BlenderLogic> blenderLogic;
    engine::Ref<RecipeBlender> recipeBlender;
    engine::Ref<BlenderAnimation> blenderAnimation;
    engine::Ref<engine::Object> transitPanel; ///< hidden by `NextPlay`

    /// The next drink: a new card, the jar emptied.
    void NextPlay();
    /// Every way out of the game: the class-wide values back to their start.
    static void OutGame();
};
