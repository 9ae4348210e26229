// Video made here, frame by frame, then played back through the player: every frame shows at its time
// with its colours, the end is announced, loops keep to the clock, and broken files fail cleanly.
#include "engine/engine.h"
#include "engine/video/video_player.h"
#include "engine/video/video_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
using namespace engine::video;
namespace fs = std::filesystem;

namespace {

constexpr int side = 32;
constexpr int fps = 25;
constexpr int frameCount = 16;

/// The colour of frame `i`, as bytes R, G, B, A: every frame differs from the others in red.
std::uint32_t colourOf(int i) {
    std::uint32_t r = static_cast<std::uint32_t>(i * 16), g = 255 - r, b = (i % 2) ? 200 : 40;
    return 0xff000000u | b << 16 | g << 8 | r;
}

int channel(std::uint32_t c, int k) { return static_cast<int>((c >> (8 * k)) & 0xff); }

struct Format {
    const char* name;
    const char* file;
    Codec codec;
    int tolerance; ///< per channel: lossless formats give back the very colours
};

const Format formats[] = {
    {"LosslessInMatroska", "clip.mkv", Codec::Lossless, 0},
    {"Mpeg4InAvi", "clip.avi", Codec::Mpeg4, 6},
};

/// Writes `frameCount` frames of flat colour; false when this build cannot encode the format.
bool writeVideo(const fs::path& path, const Format& f) {
    std::vector<std::uint32_t> rgba(side * side);
    return writeFilm(
        path, {.width = side, .height = side, .fps = fps, .codec = f.codec, .keyEvery = 4, .quantiser = 2},
        frameCount, [&](int i) {
            std::fill(rgba.begin(), rgba.end(), colourOf(i));
            return std::span<const std::uint32_t>(rgba);
        });
}

struct Rig {
    fs::path folder;
    Engine engine;
    VideoPlayer& player;
    int endings = 0;
    Rig() : player(engine.world().create("Screen").add<VideoPlayer>()) {
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() /
                 (std::string("ft_video_") + info->test_suite_name() + "_" + info->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        player.onEnded = [this](VideoPlayer&) { ++endings; };
    }
    ~Rig() { fs::remove_all(folder); }
    fs::path write(const Format& f) {
        fs::path p = folder / f.file;
        if (!writeVideo(p, f)) return {};
        return p;
    }
};

void expectColour(std::uint32_t got, std::uint32_t want, int tolerance) {
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(channel(got, k), channel(want, k), tolerance) << "channel " << k;
}

class EngineVideo : public ::testing::TestWithParam<Format> {};

TEST_P(EngineVideo, PlaysEveryFrameAtItsTimeAndAnnouncesTheEnd) {
    Rig rig;
    fs::path file = rig.write(GetParam());
    if (file.empty()) GTEST_SKIP() << "this build cannot write " << GetParam().name;
    rig.player.path = file.string();
    ASSERT_TRUE(rig.player.prepare());
    EXPECT_FALSE(rig.player.isPlaying());
    EXPECT_NEAR(rig.player.length(), frameCount / double(fps), 1e-3);
    // A prepared video already shows its first frame.
    ASSERT_EQ(rig.player.frameIndex(), 0);
    ASSERT_NE(rig.player.texture(), nullptr);
    EXPECT_EQ(rig.player.texture()->width, side);
    EXPECT_EQ(rig.player.frameImage().width, side);

    rig.player.play();
    std::vector<int> seen{0};
    expectColour(rig.player.frameImage().at(side / 2, side / 2), colourOf(0), GetParam().tolerance);
    double endedAt = -1;
    for (int step = 0; step < 100 && endedAt < 0; ++step) {
        rig.engine.step(0.01f);
        int i = rig.player.frameIndex();
        if (rig.endings) endedAt = (step + 1) * 0.01;
        if (i == seen.back()) continue;
        seen.push_back(i);
        // The frame on show is the one due by the clock.
        EXPECT_EQ(i, static_cast<int>(rig.player.time() * fps + 1e-6)) << "at " << rig.player.time();
        const auto& img = rig.player.frameImage();
        for (auto [x, y] : {std::pair{0, 0}, {side - 1, side - 1}, {side / 2, 3}})
            expectColour(img.at(x, y), colourOf(i), GetParam().tolerance);
    }
    std::vector<int> all(frameCount);
    for (int i = 0; i < frameCount; ++i) all[i] = i;
    EXPECT_EQ(seen, all);
    EXPECT_EQ(rig.endings, 1);
    EXPECT_NEAR(endedAt, 0.64, 0.011);
    EXPECT_FALSE(rig.player.isPlaying());
    EXPECT_FALSE(rig.player.failed());

    // Played again after its end, it starts over.
    rig.player.play();
    EXPECT_EQ(rig.player.frameIndex(), 0);
    rig.engine.step(0.05f);
    EXPECT_EQ(rig.player.frameIndex(), 1);
}

TEST_P(EngineVideo, LoopsOnTheClockAndSkipsFramesWhenBehind) {
    Rig rig;
    fs::path file = rig.write(GetParam());
    if (file.empty()) GTEST_SKIP() << "this build cannot write " << GetParam().name;
    rig.player.path = file.string();
    rig.player.loop = true;
    rig.player.play();
    // Long frames: the player decodes past the frames it has no time to show.
    for (int step = 1; step <= 20; ++step) {
        rig.engine.step(0.07f);
        double t = step * 0.07;
        int due = static_cast<int>(std::fmod(t, 0.64) * fps + 1e-6);
        ASSERT_EQ(rig.player.frameIndex(), due) << "at " << t;
        EXPECT_NEAR(rig.player.time(), std::fmod(t, 0.64), 1e-4);
        expectColour(rig.player.frameImage().at(1, 1), colourOf(due), GetParam().tolerance);
    }
    EXPECT_EQ(rig.endings, 2); // 1.4 s: twice round
    EXPECT_TRUE(rig.player.isPlaying());

    rig.player.pause();
    rig.engine.step(0.1f);
    EXPECT_NEAR(rig.player.time(), std::fmod(1.4, 0.64), 1e-4);
    rig.player.stop();
    EXPECT_EQ(rig.player.frameIndex(), 0);
    EXPECT_EQ(rig.player.time(), 0);
}

TEST_P(EngineVideo, BrokenFilesFailCleanly) {
    Rig rig;
    fs::path file = rig.write(GetParam());
    if (file.empty()) GTEST_SKIP() << "this build cannot write " << GetParam().name;
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});

    // Cut inside its header, the file cannot be opened at all.
    fs::path cut = rig.folder / ("head_" + file.filename().string());
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, 60);
    rig.player.path = cut.string();
    rig.player.play();
    EXPECT_FALSE(rig.player.isPrepared());
    EXPECT_FALSE(rig.player.isPlaying());
    EXPECT_TRUE(rig.player.failed());
    EXPECT_EQ(rig.endings, 1);
    rig.engine.step(0.1f);

    // Cut halfway, it plays what is there (when the container can be read without its end), then ends
    // with the damage noted.
    fs::path half = rig.folder / ("half_" + file.filename().string());
    std::ofstream(half, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    rig.player.path = half.string();
    rig.player.play();
    int last = 0;
    for (int step = 0; step < 100 && rig.player.isPlaying(); ++step) {
        rig.engine.step(0.02f);
        last = std::max(last, rig.player.frameIndex());
    }
    EXPECT_FALSE(rig.player.isPlaying());
    EXPECT_TRUE(rig.player.failed());
    EXPECT_EQ(rig.endings, 2);
    EXPECT_LT(last, frameCount - 1);

    // A file that is not there is reported as missing.
    rig.player.path = (rig.folder / "gone.mkv").string();
    EXPECT_FALSE(rig.player.prepare());
    EXPECT_EQ(rig.endings, 3);
    auto& e = rig.engine.world().errors().entries;
    EXPECT_EQ(std::count(e.begin(), e.end(), "missing video '" + rig.player.path + "'"), 1);
}

INSTANTIATE_TEST_SUITE_P(, EngineVideo, ::testing::ValuesIn(formats),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
