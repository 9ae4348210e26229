#pragma once
/// The coffee machine's timing bar, lights and hearts. A tracker swings between two red ends, slow at
/// the ends and quick in the middle; a machine button pressed while it is in a green zone (the middle
/// one, or beyond an outer marker at either end) is good, any other press costs one of three hearts,
/// and so does a wrong cup. The third lost heart ends the visit with the lose panel. The yellow light
/// is on while a new cup is on its way; while it is off, the buttons and the cup are kept touchable.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "minigames/coffee/coffee_rules.h"

#include <array>

/// CofeMashineManager: the timing bar and the machine's lights.
class CofeMashineManager : public engine::Component {
public:
    engine::Ref<engine::Object> GreenPositionLeft, GreenPositionRight;           ///< the middle green's edges
    engine::Ref<engine::Object> GreenPositionLeftOnley, GreenPositionRightOnley; ///< the outer greens' edges
    engine::Ref<engine::Object> RedPositionLeft, RedPositionRight;               ///< the tracker's ends
    engine::Ref<engine::Object> Traker;
    engine::Ref<engine::Object> GreenButtonMark, RedLigthButtonMark, YellowButtonMark;
    std::array<engine::Ref<engine::Object>, 5> Buttons;
    engine::Ref<engine::Object> Cup;

    inline static engine::Ref<engine::Object> GreenPositionLeftStatic, GreenPositionRightStatic;
    inline static engine::Ref<engine::Object> GreenPositionLeftOnleyStatic, GreenPositionRighOnleytStatic;
    inline static engine::Ref<engine::Object> TrakerStatic;
    inline static float speed = 0.3f;          ///< sweep progress a second: 1/speed s a leg
    inline static bool greenAreaCheck = false; ///< the tracker is in a green zone
    inline static bool YellowMark = true;      ///< a new cup is on its way

    /// Judges one button press.
    static void ButtonPress();
    /// The green zones as the markers stand now.
    static coffee::GreenZones zones();

    void awake() override;
    void start() override;
    void update() override;

private:
    engine::Routine sweep();
};

/// Hards: the three hearts.
class Hards : public engine::Component {
public:
    engine::Ref<engine::Object> gmh1, gmh2, gmh3; ///< the heart pictures, lost in this order
    engine::Ref<engine::Object> panelLouse;       ///< the lose panel
    engine::Ref<engine::Object> Image;            ///< its backdrop; none is fine

    inline static engine::Ref<engine::Object> _gmh1, _gmh2, _gmh3, _panelLouse, _Imagee;
    inline static bool h1 = true, h2 = true, h3 = true;

    /// One heart less; none once the visit is won. The last one ends the game.
    static void Change();
    /// Ends the game when no heart is left.
    static void StopGame();
    /// Hearts left.
    static int left() { return int(h1) + int(h2) + int(h3); }

    void awake() override;
};

/// OffOferCard: the events of the card's and the cup's clips.
class OffOferCard : public engine::Component {
public:
    static void SetActiveOff();        ///< the yellow light goes out
    static void CheckCupBool();        ///< a check's clip has run: renew cup and order
    static void SetActiveYellowMark(); ///< the yellow light comes on
    void awake() override;             ///< binds the events of the clips on its object
};

/// CafeNewItemsManager: dresses the machine in the looks that daily tasks unlock ("MashineCup",
/// "MashineCard", "Mashine", "MashineBack", "MashineButtons": 1 unlocked, 0 plain; any other value
/// leaves the look as the scene has it).
class CafeNewItemsManager : public engine::Component {
public:
    engine::Ref<engine::Object> cup, mashine, printMashine, card;
    std::array<std::string, 2> cupsSprites, mashinesSprites, cardSprites;
    std::array<engine::Ref<engine::Object>, 2> backs;
    std::vector<engine::Ref<engine::Object>> buttons;
    std::array<engine::Color, 2> buttonsColor{engine::colors::white, engine::colors::white};

    void UpdateStack();
    void start() override { UpdateStack(); }
};
