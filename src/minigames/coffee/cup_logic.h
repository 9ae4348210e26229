#pragma once
/// The coffee game's cup and what moves it. The cup stands on a rail under five dispensers; a
/// machine button pours its layer into the cup when its dispenser stands above it, spills beside it
/// otherwise, and overflows a cup of four layers. The cup goes along the rail by the two arrows or by
/// a drag, and is let go over the order card (to be judged) or over the bin (thrown away); let go
/// anywhere else, it slides back onto the rail under the nearest dispenser.
///
/// The cup's children hold the 29 layer pictures, each with its clips: 0 to 4 the spills (coffee,
/// milk, chocolate, whipped milk, whipped cream), 5 to 20 and 22 to 24 the fill of that layer
/// number, 25 to 28 the overflows (coffee, milk, whipped milk, chocolate).

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "minigames/coffee/coffee_rules.h"
#include "minigames/drag_grip.h"

#include <array>
#include <string>
#include <vector>

/// CupLogic: the coffee game's cup.
class CupLogic : public engine::Component {
public:
    static constexpr int empty = coffee::empty;
    using Layers = coffee::Layers;

    // ---- class-wide -----------------------------------------------------------------------------
    inline static bool checkEndAnim = true;    ///< no fill runs: buttons, arrows and drags act
    inline static int indexPos = 2;            ///< the rail position (1 to 5) the cup stands at
    inline static bool canPlayAnimNext = true; ///< the cup is open: no whipped cream yet
    /// The layer slots; `empty` where nothing is poured. Leaving the game empties the cup.
    inline static Layers indexLists{empty, empty, empty, empty, empty};
    inline static engine::Ref<engine::Object> _cups;                            ///< the cup
    inline static std::vector<engine::Ref<engine::anim::Animation>> _animLists; ///< by animator index

    // ---- scene ----------------------------------------------------------------------------------
    engine::Ref<engine::Object> _cup;
    std::vector<engine::Ref<engine::anim::Animation>> _animList;

    /// Empties the cup.
    static void clear() { indexLists.fill(empty); }
    /// Every flag as at the start of a visit; the slots empty.
    static void resetAll();

    /// One press of the button of this object name.
    static void AnimationPlay(const std::string& nameButton);
    /// The cup stands at rail position `i` (1 to 5).
    static void SetIndexPos(int i);

    // Events of the cup's own clips
    void PlayNewCup2(); ///< "newCup" has taken the old cup away: an empty one comes
    void Reload();      ///< open and empty, without clips
    void SetYellow();   ///< the new cup is in place: the machine's yellow light goes out

    void awake() override;
    void start() override;
    void onPress(const engine::Touch&) override;
    void onRelease(const engine::Touch&) override;
};

/// CheckEndAnim: on each layer picture; its fill and overflow clips end by calling it.
class CheckEndAnim : public engine::Component {
public:
    static void ChengeChekAnim() { CupLogic::checkEndAnim = true; }
    static void ChengeChekAnimSetFalse() { CupLogic::checkEndAnim = false; }
    void awake() override;
};

/// PresAnimation: a machine button. Its object's name says which dispenser it serves.
class PresAnimation : public engine::Component {
public:
    engine::Ref<engine::Object> _button;
    engine::Ref<engine::audio::AudioSource> sound; ///< the press

    void onPress(const engine::Touch&) override;
    void onRelease(const engine::Touch&) override;
};

/// CupPozitionCofeMashine: an arrow, named "LeftButton" or "RightButton", that steps the cup along
/// the rail, round from one end to the other.
class CupPozitionCofeMashine : public engine::Component {
public:
    engine::Ref<engine::Object> cup;
    std::vector<engine::Ref<engine::Object>> poss; ///< the five rail markers, positions 1 to 5

    inline static std::vector<engine::Ref<engine::Object>> pos; ///< `poss`, class-wide
    inline static int count = 2;                                ///< the marker index (0 to 4) stepped from

    /// The marker index after a step from `from` by the arrow of this name.
    static int step(int from, const std::string& arrow);

    void awake() override;
    void onPress(const engine::Touch&) override;
};

/// TrackPosCup: the area under one dispenser; the cup standing in it is at rail position `i`.
class TrackPosCup : public engine::Component {
public:
    int i = 1;
    float cupCentre = 0.85f; ///< the cup's middle above its foot
    void onTriggerStay(engine::Collider& other) override;
};

/// CapPosTransform: the cup's drag. Let go away from the card and the bin, the cup slides back onto
/// the rail under the nearest dispenser.
class CapPosTransform : public engine::Component {
public:
    engine::Ref<engine::Object> obj; ///< what moves: the cup
    float defPos = -5.73f;           ///< left of this x the cup belongs at the first dispenser
    /// The areas that take a cup let go over them: the order card and the bin.
    std::vector<engine::Ref<engine::Collider>> catchers;
    float railY = 0;               ///< the cup's foot on the rail, in its parent
    engine::Vec2 centre{0, 0.85f}; ///< the cup's middle above its foot: what is over the card

    /// The marker index (0 to 4) nearest to world x `x`.
    static int nearestMarker(float x, float defPos);

    void onPress(const engine::Touch&) override;
    void onDrag(const engine::Touch&) override;
    void onRelease(const engine::Touch&) override;

private:
    engine::Routine slideBack(engine::Vec3 to);
    minigames::DragGrip grip_;
    engine::RoutineId slide_;
    bool held_ = false;
};

/// DestoyCup: the bin. A cup let go over it is thrown away, at no cost.
class DestoyCup : public engine::Component {
public:
    engine::Ref<engine::Object> Cup;
    engine::Ref<engine::audio::AudioSource> sound; ///< the discard

    inline static engine::Ref<engine::Object> Cups;
    inline static bool check = false; ///< the cup was let go and not picked up since

    /// After every test on the order card: the yellow light, the cup's way back, the next order.
    static void DestroyCup();

    void awake() override;
    void onTriggerStay(engine::Collider& other) override;
};

/// OpenMusor: the bin's lid, open while the cup hovers over it.
class OpenMusor : public engine::Component {
public:
    engine::Ref<engine::Object> _open, _close;
    void onTriggerEnter(engine::Collider& other) override { onTriggerStay(other); }
    void onTriggerStay(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
};

namespace coffee {
/// The cup's object name, which the card, the bin and the rail areas look for.
inline constexpr const char* cupName = "кружка";
} // namespace coffee
