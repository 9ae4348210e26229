#pragma once
/// The fish's touch: a fish pressed, or slid onto while the finger holds the lake, costs a heart.
/// Losing the last heart ends the attempt; once the lake is clean no fish costs anything.

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// FishHealth: the hearts, and one fish's touch.
class FishHealth : public engine::Component {
public:
    /// A slide across a fish costs at most one heart in this time.
    static constexpr float rearmDelay = 0.3f;

    engine::Ref<engine::Object> DeadPanel;
    engine::Ref<engine::Object> Healths; ///< its children are the hearts; a heart's child 0 is it full
    engine::Ref<engine::audio::AudioSource> sound; ///< played on a press; the shared lake sound when unset

    inline static int incHealth = 0;      ///< hearts lost
    inline static bool check = true;      ///< a slide onto a fish counts
    inline static bool checkPress = true; ///< the finger holds the lake
    inline static bool checkTrash = false;

    /// A fresh set of hearts (the panels' buttons and every way out).
    static void Replay();
    static void ReloadHealth() { Replay(); }

    void onPress(const engine::Touch& touch) override;
    void onEnter(const engine::Touch& touch) override;

private:
    void lose(bool pressed);
    void Rearm() { check = true; }
};
