#pragma once
/// Sorting a piece of litter: let go over the box of its own name it drops in and counts.

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

/// TrashLogic: whether a piece lies over its box, and its sorting when let go.
class TrashLogic : public engine::Component {
public:
    bool nameCheck = false; ///< it overlaps the box of its name
    engine::Ref<engine::audio::AudioSource>
        sound; ///< played when it drops in; the shared lake sound when unset

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void onRelease(const engine::Touch& touch) override;

private:
    bool isMyBox(const engine::Collider& other) const;
    bool overMyBox() const;
};
