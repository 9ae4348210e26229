#pragma once
/// The gate of a season or event game: while the game's waiting time runs, a panel with a countdown
/// covers the game and its play area takes no touches; once the time has passed the panel goes for
/// the rest of the visit. The panel offers to end the wait at once.

#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "minigames/countdown.h"

#include <string>

/// Timer2048Game: an event game's gate.
class Timer2048Game : public engine::Component {
public:
    static constexpr float refreshSeconds = 0.5f;

    // Set per scene
    engine::Ref<engine::Object> _timerPanel;
    engine::Ref<engine::ui::Label> _timer;
    std::string _nameGame;
    engine::Ref<engine::Collider> boxCollider; ///< the game's play area

    // Its own
    long long currenttime = 0;
    long long savedTime = 0;
    long long timeSpan = 0;
    minigames::Countdown countdown;
    minigames::CountdownUnits units;

    /// The key of the event game's waiting time.
    static std::string key(const std::string& nameGame) { return "Timer" + nameGame + "Game"; }
    /// The stored moment; a missing or unreadable one is long past.
    static long long storedTime(const std::string& nameGame);

    void start() override;
    void update() override;

    /// One refresh: locks or opens the game and writes the countdown.
    void Repeat();
    void StopGame();
    void PlayGame();
    /// Asks for the wait to end now.
    void Add();
};
