#pragma once
/// A page of the comic book: a sheet that keeps its picture's shape inside whatever screen it is on,
/// and swings open from the spine, with the page sound, each time it is shown.

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/ref.h"

namespace engine::audio {
class AudioSource;
}

/// The book's page sound: its audio source takes the shared page-turn sound, at the shared volume.
class ComicBookSound : public engine::Component {
public:
    void awake() override;
};

/// ComicPage: one sheet of the book.
class ComicPage : public engine::Component {
public:
    /// Seconds the page takes to swing open.
    static constexpr float turnTime = 0.42f;

    // ---- set on the scene object ----------------------------------------------------------------
    engine::Vec2 shape{1600, 1000};                ///< the picture's width and height
    float margin = 36;                             ///< kept clear around the sheet, in canvas units
    engine::Ref<engine::audio::AudioSource> sound; ///< the page sound, played as the page swings in
    bool swing = true;                             ///< false: the page appears without moving

    void onEnable() override;
    void lateUpdate() override;

    /// How far open the page is at `t` seconds into the swing: 0 edge-on, 1 flat.
    static float openness(float t);

private:
    engine::Routine swingOpen();
    void fit();

    float open_ = 1;
};
