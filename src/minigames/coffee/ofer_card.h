#pragma once
/// The coffee game's order card: it shows the coffee to make (its name and a picture of each layer),
/// judges a cup let go over it, ticks off the success cups and opens the success panel after the last.
/// A wrong cup costs a heart. After every check, right or wrong, the cup and the order are renewed.
///
/// The orders are drawn from the nine recipes, never one of the last five ("RandomIndexInCofe0" to
/// "RandomIndexInCofe4", the newest last; a missing key reads as its own number).

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "minigames/coffee/coffee_rules.h"

#include <array>
#include <string>
#include <vector>

/// OferCard: the coffee game's order card.
class OferCard : public engine::Component {
public:
    // ---- scene ----------------------------------------------------------------------------------
    engine::Ref<engine::render::TextMesh> text; ///< the coffee's name
    std::array<engine::Ref<engine::BoxCollider>, 5> buts;
    engine::Ref<engine::ui::Image> Image; ///< the backdrop of the success panel; none is fine
    engine::Ref<engine::Object> panelSucceed;
    engine::Ref<engine::Object> OutBut;                     ///< the exit's holder
    engine::Ref<engine::Object> questButton;                ///< the help button; its name keys "seen once"
    std::vector<engine::Ref<engine::Object>> _succsseedCup; ///< the coffees still to make, in order
    engine::Ref<engine::Object> card1;                      ///< shown while the cup holds just the order
    engine::Ref<engine::Object> Animation;                  ///< carries the card's clips
    std::vector<engine::Ref<engine::Object>> ingridList; ///< the layer pictures by layer number; may be null
    engine::Ref<engine::Object> rightMark, wrongMark;    ///< shown through a check
    engine::Ref<engine::audio::AudioSource> rightSound, wrongSound;
    bool ch = true; ///< takes a cup; false for a second after a check

    // ---- class-wide -----------------------------------------------------------------------------
    inline static int lastOrder = -1;
    inline static engine::Ref<engine::render::TextMesh> textS;
    inline static std::array<engine::Ref<engine::BoxCollider>, 5> _buts;
    // Shared with the location switch; either may point at an object of a scene already gone
    inline static engine::Ref<engine::Object> panelSucceeds; ///< the success panel
    inline static engine::Ref<engine::Object> OutButs;       ///< the exit button
    inline static std::vector<engine::Ref<engine::Object>> succsseedCup;
    inline static bool upCheck = false; ///< the cup was let go and not picked up since
    inline static engine::Ref<engine::Object> Animations;
    inline static std::vector<engine::Ref<engine::Object>> ingridLists;
    inline static coffee::Layers list{coffee::empty, coffee::empty, coffee::empty, coffee::empty,
                                      coffee::empty};
    inline static bool checkCupInOrder = false; ///< a check has run: renew cup and order
    /// The last success cup is ticked off: this visit is won, whatever comes after.
    inline static bool won = false;

    /// Hides the card's pictures and draws the next order.
    static void CreateNewList();
    /// The next order's index; moves the stored history on.
    static int GetRandomIndex();
    /// Shows the pictures of the current order, bottom first.
    static void NewIngridList();

    void CreateNewOrder();
    void Couratinestart(); ///< the win: the success panel
    void wait() { ch = true; }
    void DesapiarAnim();
    void StartDisapiarInvoke();
    /// Brings back the world's touch areas parked by a result panel.
    void Restart();

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerStay(engine::Collider& other) override;

private:
    void judge();
    void play(const char* clip);
};
