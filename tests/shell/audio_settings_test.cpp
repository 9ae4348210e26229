// The two volume settings: what a first run hears, the fade-in, the sliders' handles, and the source
// scaled once by the music volume.
#include "engine/app/host.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/rect.h"
#include "platform/store.h"
#include "shell/math_anim_function.h"
#include "shell/music_controller.h"
#include "shell/slider_anchords.h"
#include "shell/volume_value.h"
#include "shell/vrl_audio_source.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using engine::audio::AudioSource;

namespace {

struct ShellAudioSettings : ::testing::Test {
    fs::path home = fs::temp_directory_path() / ("ft-audio-settings-" + std::to_string(::getpid()));
    std::unique_ptr<engine::Host> host;
    void SetUp() override {
        fs::remove_all(home);
        engine::HostOptions o;
        o.home = home;
        o.headless = true;
        host = std::make_unique<engine::Host>(o);
        VolumeValue::VolumeMusic = 0.55f;
        VolumeValue::VolumeSFX = 0.4f;
    }
    void TearDown() override {
        host.reset();
        fs::remove_all(home);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host->frame(1.0f / 60);
    }
    engine::Object& soundObject(const char* name, int sources) {
        auto& o = host->world().create(name);
        for (int i = 0; i < sources; ++i) o.add<AudioSource>();
        o.add<VolumeValue>();
        return o;
    }
};

TEST_F(ShellAudioSettings, AFirstRunFadesTheMusicInToItsDefaultAndSetsTheEffectsAtOnce) {
    auto& music = soundObject("Audio Source", 1);
    auto& sfx = soundObject("Audio SFX", 3);
    frames(1);
    auto& tune = music.get<AudioSource>();
    float early = tune.volume();
    EXPECT_LT(early, 0.05f);
    frames(60); // one second: half way along the curve
    EXPECT_NEAR(tune.volume(), 0.55f * MathAnimFunction::easedShare(0.5f), 0.03f);
    // These 80 frames bring the total to 141, or 2.35 s, which is past the two-second fade, so the
    // value must now match exactly.
    frames(80);
    EXPECT_FLOAT_EQ(tune.volume(), 0.55f);
    auto effects = sfx.findAllInChildren<AudioSource>();
    EXPECT_FLOAT_EQ(effects[1]->volume(), 0.4f);
    EXPECT_FLOAT_EQ(effects[2]->volume(), 0.4f);
    EXPECT_FLOAT_EQ(effects[0]->volume(), 0.4f);
}

TEST_F(ShellAudioSettings, TheSliderIsHeardAtTheNextStepAndItsHandleFollows) {
    auto& music = soundObject("Audio Source", 1);
    auto& handle = host->world().create("Handle");
    engine::ui::Rect::of(handle);
    handle.add<SliderAnchords>();
    // 150 frames are 2.5 s, so the fade is over and can't overwrite the volume set below.
    frames(150);
    EXPECT_FLOAT_EQ(handle.get<engine::ui::Rect>().anchorMin.x, 0.55f);
    music.get<VolumeValue>().SetVolumeMusic(0);
    frames(2);
    EXPECT_FLOAT_EQ(music.get<AudioSource>().volume(), 0);
    EXPECT_FLOAT_EQ(VolumeValue::VolumeMusic, 0.55f) << "the static keeps its value until the next start";
    EXPECT_FLOAT_EQ(handle.get<engine::ui::Rect>().anchorMax.x, 0);
}

TEST_F(ShellAudioSettings, AScaledSourceTakesTheMusicVolumeOnceAndNoneWhenUnset) {
    auto& a = host->world().create("Radio");
    a.add<AudioSource>().setVolume(0.8f);
    a.add<VRLAudioSource>();
    frames(1);
    // 0.8 scaled by a missing setting is 0.8 * 0 = 0, so the source falls silent instead of
    // keeping its own volume.
    EXPECT_FLOAT_EQ(a.get<AudioSource>().volume(), 0) << "never set: the music volume counts as 0";

    host->store().setFloat("VolumeMusic", 0.5f);
    auto& b = host->world().create("Radio 2");
    b.add<AudioSource>().setVolume(0.8f);
    b.add<VRLAudioSource>();
    frames(1);
    EXPECT_FLOAT_EQ(b.get<AudioSource>().volume(), 0.4f);
    // Raising the stored value after the source was scaled must change nothing: it stays at 0.8 *
    // 0.5 = 0.4, where scaling afresh from 0.8 would give 0.8.
    host->store().setFloat("VolumeMusic", 1);
    frames(5);
    EXPECT_FLOAT_EQ(b.get<AudioSource>().volume(), 0.4f);
}

} // namespace
