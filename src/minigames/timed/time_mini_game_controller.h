#pragma once
/// The entrance sign of a timed mini-game on its location. While the game's waiting time runs the
/// board shows a blinking countdown and a small skip button; once the game is free the board shows its
/// play mark and bounces, and a touch records the location to come back to and opens the game behind
/// the loading curtain. A touch on a waiting sign lights the board up for a few seconds.
///
/// The board (`reminderTable`) is a sprite whose child 0 is the countdown text, with the skip button
/// as that text's child 0, and whose child 1 is the play mark.

#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "minigames/countdown.h"
#include "shell/localized_text.h"

#include <string>

/// TimeMiniGameController: a mini-game's entrance sign.
class TimeMiniGameController : public engine::Component {
public:
    static constexpr float openDelay = 0.25f;   ///< from the touch to the curtain
    static constexpr float lightSeconds = 4;    ///< how long a touched board stays lit
    static constexpr float bounceHeight = 0.2f; ///< world units
    static constexpr float refreshBefore = 1;   ///< seconds between refreshes before a touch
    static constexpr float refreshAfter = 0.5f; ///< and after one

    // Set per sign
    std::string nameGame;                      ///< the waiting-time key
    std::string nameScene;                     ///< the game's scene
    std::string indexSc;                       ///< the location to come back to
    engine::Ref<engine::Object> reminderTable; ///< the board

    // Its own
    long long ch = 0; ///< the stored moment when the sign was made (0 when unreadable)
    shell::LocalizedText localizedText;
    engine::Vec3 startPos{0, 0, 0};
    engine::Color startColorSprite, postColorSprite, startColorTextMesh, postColorTextMesh;
    minigames::Countdown countdown; ///< its `checkdoublepoint` picks the next separator

    void awake() override;
    void start() override;
    void onTap(const engine::Touch&) override { MouseUp(); }

    /// The touch: lights the board, and opens the game when it is free.
    void MouseUp();
    /// One countdown refresh; turns the sign free once the wait is over.
    void SetTExt();
    /// Stops the board's movement and fades it out (a free board keeps bouncing).
    void OffTable();
    /// Opens the game's scene behind the curtain and hides the HUD.
    void WeitMethod();

    // The parts of the board, each null when missing
    engine::render::SpriteRenderer* board() const;
    engine::render::TextMesh* text() const;
    engine::render::SpriteRenderer* skipButton() const;
    engine::render::SpriteRenderer* playMark() const;

    /// Whether the board shows its play mark now.
    bool showsPlay() const;

private:
    void becomeFree();
    void paint(float share); ///< 0 hidden, 1 the start colours
    void stopAnimations();
    engine::Routine MoveCourotin();
    engine::Routine DisDisopear();
    engine::Routine Disopear();

    engine::RoutineId bounce_, fade_;
    bool bouncing_ = false;
};
