#pragma once
/// ExclamationMessage: a hint bubble beside a feature for the first days of play. It shows its
/// messages one after another, each for `timeToClose` seconds or until the bubble is tapped, with a
/// ring that empties as the time runs. Once the last message has been shown it is gone for good, and
/// from the third play day on it never shows. While its bubble is faded out, its time stands still.
/// Its object's child 0 is the bubble.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <string>
#include <vector>

class ExclamationMessage : public engine::Component {
public:
    /// How often the ring moves on, in seconds.
    static constexpr float ringTick = 0.01f;
    /// From this play day on the bubbles are no longer shown.
    static constexpr int lastDay = 2;

    std::string nameActions;              ///< the hint's name
    std::vector<std::string> messageKeys; ///< its texts, in order
    int timeToClose = 30;                 ///< seconds per message
    engine::Ref<engine::ui::Label> text;
    engine::Ref<engine::ui::Image> timer; ///< the ring; its fill is the time left
    int count = 0;                        ///< the next message
    float countTimer = 0;                 ///< seconds into the shown message

    /// The stored flags of the hint `name`: its series was seen; its marker is gone.
    static std::string seenKey(const std::string& name) { return "ExclamationMessage" + name; }
    static std::string markerKey(const std::string& name) { return "ExclamationPoint" + name; }

    /// Decides whether the bubble shows, and starts its series.
    void awake() override;
    /// The bubble's next control: the next message at once, the one after it a full time later.
    void Next();
    /// One advance: the next message, or the end of the series.
    void Close();
    /// One tick of the ring.
    void TimerSpin();
    /// Holds the series while the bubble is faded out: its message's time and ring stand still.
    void Pause();
    /// Goes on from where `Pause` held it, with the time the message had left.
    void Resume();

private:
    void run(float firstAdvance);

    bool paused_ = false;
    bool over_ = false; ///< the series was seen: nothing to go on with
};
