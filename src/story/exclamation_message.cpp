/*
 * Plays a hint's messages on two repeating calls, Close for the next message and TimerSpin for the
 * ring. Next, Pause and Resume cancel both and, where the series goes on, start them again through
 * run with a suitable first delay. The count of messages and the seconds spent survive a pause,
 * and stored flags keep a finished series from starting again.
 */
#include "story/exclamation_message.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "platform/store.h"
#include "shell/pool_object.h"

#include <algorithm>

void ExclamationMessage::awake() {
    auto& store = engine::host().store();
    // From day 3 the hint is marked as seen, and the read below then hides it like one that was
    // played through.
    if (store.getInt("CountDay", 0) > lastDay) {
        store.setInt(seenKey(nameActions), 1);
        store.setInt(markerKey(nameActions), 1);
    }
    bool seen = store.getInt(seenKey(nameActions), 0) == 1;
    if (object().childCount() > 0) object().child(0).setActive(!seen);
    over_ = seen;
    if (seen) return;
    run(0);
}

void ExclamationMessage::run(float firstAdvance) {
    invokeRepeating(&ExclamationMessage::Close, firstAdvance, static_cast<float>(timeToClose));
    invokeRepeating(&ExclamationMessage::TimerSpin, 0, ringTick);
}

void ExclamationMessage::Next() {
    // Both repeats must go before run adds them again, or messages and ring would advance twice as
    // often.
    cancelInvokes();
    paused_ = false;
    countTimer = 0;
    // The tap shows the next message itself: the repeating advance waits a whole message, and the
    // ring starts again from full.
    run(static_cast<float>(timeToClose));
    Close();
}

void ExclamationMessage::Close() {
    // Reached one advance after the last message, which so gets its full time: two messages of 30
    // s show at 0 and 30, and the bubble goes at 60.
    if (count >= static_cast<int>(messageKeys.size())) {
        auto& store = engine::host().store();
        store.setInt(markerKey(nameActions), 1);
        store.setInt(seenKey(nameActions), 1);
        if (object().childCount() > 0) object().child(0).setActive(false);
        cancelInvokes();
        over_ = true;
        return;
    }
    // A key the texts lack fails here, before the count moves: the next advance tries it again.
    const std::string& key = messageKeys[static_cast<std::size_t>(count)];
    if (auto* label = text.tryGet())
        label->text = PoolObject::localizedText.Text(key, *label);
    else
        PoolObject::localizedText.Text(key);
    countTimer = 0;
    ++count;
}

void ExclamationMessage::TimerSpin() {
    countTimer += ringTick;
    // With 30 s per message and 7.5 s gone, the ring is 0.75 full. The check on timeToClose
    // prevents a division by zero.
    if (auto* ring = timer.tryGet(); ring && timeToClose > 0)
        ring->fillAmount = std::max(0.0f, (static_cast<float>(timeToClose) - countTimer) / timeToClose);
}

void ExclamationMessage::Pause() {
    if (paused_ || over_) return;
    paused_ = true;
    cancelInvokes();
}

void ExclamationMessage::Resume() {
    if (!paused_) return;
    paused_ = false;
    // Paused 12 s into a 30 s message, it advances after 18 s more; the ring goes on from the kept
    // countTimer.
    if (!over_) run(std::max(0.0f, static_cast<float>(timeToClose) - countTimer));
}
