// Sound with no device to hear it: sources keep the same state as they would on a machine with one,
// files decode to the samples written into them, long sounds stream and loop without a gap.
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/detail/ogg_header.h"
#include "engine/audio/sound_stream.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace engine::audio;
namespace fs = std::filesystem;

namespace {

constexpr float dt = 0.05f;

/// A fresh folder with a `sound` subfolder, removed afterwards.
struct DataFolder {
    fs::path root;
    DataFolder() {
        root = fs::temp_directory_path() /
               ("ft_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "sound");
    }
    ~DataFolder() { fs::remove_all(root); }
    fs::path sound(const std::string& file) const { return root / "sound" / file; }
};

void writeSound(const fs::path& path, int format, int rate, int channels, const std::vector<short>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    sf_writef_short(f, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
    sf_close(f);
}

/// Mono samples that count up, so that any sample's place in the file can be read off its value.
std::vector<short> ramp(std::size_t frames, int period = 30000) {
    std::vector<short> s(frames);
    for (std::size_t i = 0; i < frames; ++i) s[i] = static_cast<short>(static_cast<int>(i % period) - 15000);
    return s;
}

SoundPtr silence(double seconds) {
    return Sound::fromSamples("silence", 8000, 1,
                              std::vector<std::int16_t>(static_cast<std::size_t>(seconds * 8000)));
}

struct Rig {
    DataFolder data;
    Engine engine;
    Audio& audio;
    Object& object;
    AudioSource& source;
    explicit Rig(Audio::Mode mode)
        : audio(engine.add<Audio>(data.root, mode)), object(engine.world().create("Speaker")),
          source(object.add<AudioSource>()) {}
    void run(int frames) {
        for (int i = 0; i < frames; ++i) engine.step(dt);
    }
};

class EngineAudioSource : public ::testing::TestWithParam<Audio::Mode> {};

// ---- the state of a source ------------------------------------------------------------------------

enum class Act { Play, Pause, Stop, OneShot, Hide, Show, Pitch2, AppPause, AppResume, None };

struct Step {
    Act act;
    int frames; ///< of 0.05 s, after the act
    bool playing;
    float time; ///< seconds into the main sound
};

struct Script {
    const char* name;
    bool loop;
    bool playOnEnable;
    std::vector<Step> steps;
};

const Script scripts[] = {
    {"PlaysThroughOnceAndEnds",
     false,
     false,
     {{Act::Play, 0, true, 0},
      {Act::None, 10, true, 0.5f},
      {Act::None, 9, true, 0.95f},
      {Act::None, 1, false, 0}}},
    {"PauseHoldsTimeAndPlayResumes",
     false,
     false,
     {{Act::Play, 4, true, 0.2f},
      {Act::Pause, 10, false, 0.2f},
      {Act::Play, 4, true, 0.4f},
      {Act::None, 12, false, 0}}},
    {"StopEndsAndPlayStartsOver",
     true,
     false,
     {{Act::Play, 6, true, 0.3f}, {Act::Stop, 3, false, 0}, {Act::Play, 2, true, 0.1f}}},
    {"LoopWrapsItsClock", true, false, {{Act::Play, 24, true, 0.2f}, {Act::None, 20, true, 0.2f}}},
    {"PitchSpeedsTheClock",
     false,
     false,
     {{Act::Play, 2, true, 0.1f}, {Act::Pitch2, 4, true, 0.5f}, {Act::None, 5, false, 0}}},
    {"HidingStopsAndShowingReplays",
     false,
     true,
     {{Act::None, 3, true, 0.15f},
      {Act::Hide, 3, false, 0},
      {Act::Show, 0, true, 0},
      {Act::None, 2, true, 0.1f}}},
    {"OneShotPlaysOverAndEnds", false, false, {{Act::OneShot, 3, true, 0}, {Act::None, 1, false, 0}}},
    {"AppPauseHoldsEverything",
     false,
     false,
     {{Act::Play, 2, true, 0.1f}, {Act::AppPause, 30, true, 0.1f}, {Act::AppResume, 2, true, 0.2f}}},
};

TEST_P(EngineAudioSource, FollowsItsScripts) {
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.name);
        Rig rig(GetParam());
        rig.source.setSound(silence(1.0));
        rig.source.setLoop(script.loop);
        // Showing the object again enables the source, which starts by itself when asked to.
        rig.source.setPlayOnEnable(script.playOnEnable);
        if (script.playOnEnable) rig.source.onEnable();
        SoundPtr blip = silence(0.2);
        for (std::size_t i = 0; i < script.steps.size(); ++i) {
            const Step& st = script.steps[i];
            SCOPED_TRACE("step " + std::to_string(i));
            switch (st.act) {
            case Act::Play:
                rig.source.play();
                break;
            case Act::Pause:
                rig.source.pause();
                break;
            case Act::Stop:
                rig.source.stop();
                break;
            case Act::OneShot:
                rig.source.playOneShot(blip, 0.5f);
                break;
            case Act::Hide:
                rig.object.setActive(false);
                break;
            case Act::Show:
                rig.object.setActive(true);
                break;
            case Act::Pitch2:
                rig.source.setPitch(2);
                break;
            case Act::AppPause:
                rig.audio.setPaused(true);
                break;
            case Act::AppResume:
                rig.audio.setPaused(false);
                break;
            case Act::None:
                break;
            }
            rig.run(st.frames);
            EXPECT_EQ(rig.source.isPlaying(), st.playing);
            EXPECT_NEAR(rig.source.time(), st.time, 1e-3);
        }
    }
}

TEST_P(EngineAudioSource, EndedAndDestroyedSourcesLeaveNoVoices) {
    Rig rig(GetParam());
    rig.source.setSound(silence(0.1));
    rig.source.play();
    rig.source.playOneShot(silence(0.3));
    rig.source.playOneShot(silence(0.3));
    EXPECT_EQ(rig.audio.voiceCount(), 3u);
    rig.run(3);
    EXPECT_EQ(rig.audio.voiceCount(), 2u);
    EXPECT_TRUE(rig.source.isPlaying()); // the one-shots still play after the main sound ended
    rig.source.setLoop(true);
    rig.source.play();
    rig.object.destroy();
    rig.run(1);
    EXPECT_EQ(rig.audio.voiceCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(, EngineAudioSource, ::testing::Values(Audio::Mode::Silent, Audio::Mode::Device),
                         [](const auto& info) {
                             return info.param == Audio::Mode::Silent ? "Silent" : "Device";
                         });

// ---- files ---------------------------------------------------------------------------------------

TEST(EngineSound, DecodesWhatWasWritten) {
    struct Case {
        const char* file;
        int format;
        int channels;
    };
    const Case cases[] = {
        {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2},
        {"mono.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 1},
        {"mono24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 1},
    };
    DataFolder data;
    Engine engine;
    auto& audio = engine.add<Audio>(data.root, Audio::Mode::Silent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto written = ramp(2205 * static_cast<std::size_t>(c.channels));
        writeSound(data.sound(c.file), c.format, 22050, c.channels, written);
        SoundPtr s = audio.sound(fs::path(c.file).stem().string());
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(s->streamed());
        EXPECT_EQ(s->sampleRate(), 22050);
        EXPECT_EQ(s->channels(), c.channels);
        EXPECT_EQ(s->frames(), 2205);
        EXPECT_NEAR(s->length(), 0.1, 1e-9);
        EXPECT_EQ(s->samples(), std::vector<std::int16_t>(written.begin(), written.end()));
    }
    EXPECT_TRUE(engine.world().errors().entries.empty());
}

// The quick read of an Ogg Vorbis file's first and last pages says what the decoder says; a file it
// does not understand, or one cut short, is left to the decoder.
TEST(EngineSound, OggHeaderAgreesWithTheDecoder) {
    struct Case {
        int rate, channels;
        std::size_t frames;
    };
    const Case cases[] = {{22050, 1, 2205}, {44100, 2, 44100 * 3 + 17}, {8000, 3, 8000 * 11}, {48000, 1, 1}};
    DataFolder data;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz, " << c.channels << " channels, " << c.frames);
        auto path = data.sound("case.ogg");
        std::vector<short> samples;
        for (short v : ramp(c.frames))
            for (int ch = 0; ch < c.channels; ++ch) samples.push_back(static_cast<short>(v / 4));
        writeSound(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS, c.rate, c.channels, samples);
        auto header = audio::detail::readOggVorbisHeader(path);
        auto stream = SoundStream::open(path);
        ASSERT_TRUE(header && stream);
        EXPECT_EQ(header->sampleRate, stream->sampleRate());
        EXPECT_EQ(std::min(header->channels, 2), stream->channels());
        EXPECT_EQ(header->frames, stream->frames());
        SoundPtr s = Sound::fromFile(path);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->streamed(), c.frames > static_cast<std::size_t>(c.rate) * 10);
        if (!s->streamed()) EXPECT_EQ(s->frames(), static_cast<std::int64_t>(c.frames));

        // Cut short: its last page is gone.
        fs::resize_file(path, fs::file_size(path) / 2);
        EXPECT_FALSE(audio::detail::readOggVorbisHeader(path));
    }
    std::ofstream(data.sound("other.wav")) << "RIFF....WAVEfmt ";
    EXPECT_FALSE(audio::detail::readOggVorbisHeader(data.sound("other.wav")));
    EXPECT_FALSE(audio::detail::readOggVorbisHeader(data.sound("absent.ogg")));
}

TEST(EngineSound, CacheHoldsSoundsOnlyWhileSomeoneDoes) {
    DataFolder data;
    Engine engine;
    auto& audio = engine.add<Audio>(data.root, Audio::Mode::Silent);
    writeSound(data.sound("tap.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, ramp(800));
    SoundPtr a = audio.sound("tap");
    EXPECT_EQ(audio.sound("tap"), a);
    std::weak_ptr<const Sound> watch = a;
    a.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_NE(audio.sound("tap"), nullptr);
}

TEST(EngineSound, MissingOrDamagedSoundIsReportedOnceAndPlaysNothing) {
    DataFolder data;
    Engine engine;
    auto& audio = engine.add<Audio>(data.root, Audio::Mode::Silent);
    std::ofstream(data.sound("broken.ogg")) << "this is not a sound";
    auto& source = engine.world().create("Speaker").add<AudioSource>();
    for (const char* name : {"nothing", "broken"}) {
        SCOPED_TRACE(name);
        source.setSound(name);
        source.setSound(name);
        EXPECT_EQ(source.sound(), nullptr);
        source.play();
        source.playOneShot(loadSound(name));
        engine.step(dt);
        EXPECT_FALSE(source.isPlaying());
        auto& e = engine.world().errors().entries;
        EXPECT_EQ(std::count(e.begin(), e.end(), "missing sound '" + std::string(name) + "'"), 1);
    }
    EXPECT_EQ(audio.voiceCount(), 0u);
}

TEST(EngineSound, LongSoundStreamsAndLoopsWithoutAGap) {
    DataFolder data;
    const std::size_t frames = 8000 * 12; // twelve seconds: past the streaming threshold
    writeSound(data.sound("music.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, ramp(frames, 29989));
    SoundPtr s = Sound::fromFile(data.sound("music.wav"));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->streamed());
    EXPECT_TRUE(s->samples().empty());
    EXPECT_NEAR(s->length(), 12.0, 1e-9);

    auto stream = SoundStream::open(s->path());
    ASSERT_NE(stream, nullptr);
    std::vector<std::int16_t> block;
    std::size_t played = 0;
    // Blocks that do not divide the file cross its end in the middle of a read, twice.
    while (played < frames * 2 + 5000) {
        ASSERT_EQ(stream->read(block, 7001, true), 7001u);
        for (std::size_t i = 0; i < block.size(); ++i) {
            std::size_t inFile = (played + i) % frames;
            ASSERT_EQ(block[i], static_cast<int>(inFile % 29989) - 15000) << "at frame " << played + i;
        }
        played += block.size();
    }
    // Without looping the stream ends short, then gives nothing.
    stream->rewind();
    std::size_t total = 0;
    while (std::size_t got = stream->read(block, 7001, false)) total += got;
    EXPECT_EQ(total, frames);
}

TEST(EngineSound, LongSoundPlaysThroughASource) {
    for (Audio::Mode mode : {Audio::Mode::Silent, Audio::Mode::Device}) {
        Rig rig(mode);
        writeSound(rig.data.sound("theme.ogg"), SF_FORMAT_OGG | SF_FORMAT_VORBIS, 8000, 2,
                   ramp(8000 * 2 * 11));
        rig.source.setSound("theme");
        ASSERT_NE(rig.source.sound(), nullptr);
        EXPECT_TRUE(rig.source.sound()->streamed());
        EXPECT_NEAR(rig.source.sound()->length(), 11.0, 0.01);
        rig.source.setLoop(true);
        rig.source.play();
        rig.run(240); // twelve seconds: once round and on
        EXPECT_TRUE(rig.source.isPlaying());
        EXPECT_NEAR(rig.source.time(), 12.0 - rig.source.sound()->length(), 0.02);
    }
}

} // namespace
