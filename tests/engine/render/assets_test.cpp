// Pictures by name: sidecar data, sharing, size levels beside the picture, decoding when first drawn or
// read ahead on the worker, and missing pictures.
#include "engine/render/assets.h"
#include "engine/render/backend/decode_worker.h"
#include "engine/render/backend/device_texture.h"
#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/image_ops.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace engine;
using namespace engine::render;

namespace {

// Writes real PNG files to a folder of the test's own and checks what Assets, DeviceTexture and
// DecodeWorker make of them. A picture and its @2 version get different colours, so the colour
// that drawnAt returns tells which file a size level came from. Decoding is checked through the
// counters of backend::textureCounters(), compared with a value read earlier in the same test and
// not with zero. A Folder is the first local of a test, so it is destroyed last and the files
// outlast the engine, textures and worker that read them.
struct Folder {
    // The test's name keeps the folders of different tests apart. current_test_info() is null
    // outside a running test, so a Folder can be made only inside one.
    std::string dir =
        testing::TempDir() + "/assets-" + testing::UnitTest::GetInstance()->current_test_info()->name();
    Folder() { std::filesystem::create_directories(dir + "/art/home"); }
    ~Folder() { std::filesystem::remove_all(dir); }
    void picture(const std::string& name, int side, Color c) {
        // A failed ASSERT in a helper returns from the helper alone: the test is marked as failed
        // but runs on without the picture.
        ASSERT_TRUE(savePng(Image::filled(side, side, toPixel(c)), dir + "/art/" + name + ".png"));
    }
    void write(const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before Assets looks for it.
        std::ofstream(dir + "/art/" + name) << text;
    }
};

// Stretches the whole texture over a square of the given side and returns the top left pixel. The
// side picks the size level: a 64 pixel picture drawn at 24 is shrunk about 2.7 times and comes
// from its half size.
std::uint32_t drawnAt(const TexturePtr& t, float side) {
    DrawList list;
    const Vec2 corners[4] = {{0, 0}, {side, 0}, {side, side}, {0, side}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.quad(t, corners, uvs, colors::white);
    // Red is the lowest byte, so 0x0000ff is red and 0xff0000 is blue. Alpha is masked off, which
    // makes 0 mean black or nothing drawn; the pictures here are never black.
    return rasterise(list, 64, 64).at(0, 0) & 0xffffffu;
}

} // namespace

TEST(EngineAssets, SpritesReadTheirSidecarAndShareOnePicture) {
    Folder f;
    f.picture("home/table", 40, colors::white);
    f.write("home/table.json", R"({"pivot":[0.5,0],"border":[1,2,3,4],"ppu":50})");
    f.picture("home/plain", 10, colors::white);
    Engine engine;
    auto& assets = engine.add<Assets>(f.dir);
    EXPECT_EQ(&render::assets(), &assets);

    SpritePtr s = assets.sprite("home/table");
    EXPECT_EQ(s->pivot, (Vec2{0.5f, 0}));
    EXPECT_EQ(s->border, (Vec4{1, 2, 3, 4}));
    // 40 pixels at the sidecar's 50 pixels to a unit give 0.8 units.
    EXPECT_EQ(s->sizeInUnits(), (Vec2{0.8f, 0.8f}));
    EXPECT_EQ(assets.sprite("home/table"), s);
    EXPECT_EQ(assets.texture("home/table"), s->texture);

    SpritePtr plain = assets.sprite("home/plain");
    // With no sidecar the pivot is the centre and a unit is 100 pixels, and the absent file is not
    // an error, as the empty list below shows.
    EXPECT_EQ(plain->pivot, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(plain->pixelsPerUnit, 100);
    EXPECT_TRUE(engine.world().errors().entries.empty());
}

TEST(EngineAssets, AMissingPictureIsReportedOnceAndDrawsAsNothing) {
    Folder f;
    Engine engine;
    auto& assets = engine.add<Assets>(f.dir);
    SpritePtr s = assets.sprite("home/nowhere");
    // Even a missing picture gives a sprite with a texture, so callers need no null check; the
    // lines below dereference both.
    ASSERT_TRUE(s && s->texture);
    EXPECT_EQ(assets.sprite("home/nowhere"), s);
    assets.texture("home/nowhere");
    // Three requests, two for the sprite and one for the texture, leave a single entry.
    EXPECT_EQ(engine.world().errors().entries, (std::vector<std::string>{"missing picture 'home/nowhere'"}));
    Image im = Image::filled(s->texture->width, s->texture->height);
    EXPECT_EQ(drawnAt(s->texture, 32), 0u) << "transparent, over transparent black";
}

TEST(EngineAssets, SmallerSizesComeFromBesideThePictureOrAreMade) {
    Folder f;
    f.picture("home/rug", 64, {1, 0, 0, 1});
    // No rug@4 is written, so the quarter size has to be made. Green at that size proves it was
    // halved from this file and not from the red full size.
    f.picture("home/rug@2", 32, {0, 1, 0, 1}); // distinct, to see which one draws
    Engine engine;
    auto& assets = engine.add<Assets>(f.dir);
    TexturePtr t = assets.texture("home/rug");
    EXPECT_EQ(drawnAt(t, 64), 0x0000ffu);
    EXPECT_EQ(drawnAt(t, 24), 0x00ff00u) << "half size from rug@2.png";
    EXPECT_EQ(drawnAt(t, 8), 0x00ff00u) << "quarter size made from the half";
}

TEST(EngineAssets, APictureIsDecodedWhenFirstDrawnAndOnlyAtTheSizeDrawn) {
    Folder f;
    f.picture("home/lamp", 64, {1, 0, 0, 1});
    f.picture("home/lamp@2", 32, {0, 1, 0, 1});
    Engine engine;
    auto& assets = engine.add<Assets>(f.dir);
    auto& counters = backend::textureCounters();
    // Taken before the sprite is asked for, so a decode made just to learn the picture's size
    // would show up too.
    const int before = counters.fullSizesDecoded;

    SpritePtr s = assets.sprite("home/lamp");
    EXPECT_EQ(s->width, 64) << "the size comes from the file's header";
    EXPECT_EQ(drawnAt(s->texture, 24), 0x00ff00u);
    EXPECT_EQ(counters.fullSizesDecoded, before) << "drawn at half size: the full size stays in its file";
    EXPECT_EQ(drawnAt(s->texture, 64), 0x0000ffu);
    EXPECT_EQ(drawnAt(s->texture, 64), 0x0000ffu);
    EXPECT_EQ(counters.fullSizesDecoded, before + 1) << "decoded once, then drawn from its upload";

    // Pictures handed to a device with no window are decoded as a window's upload would, several at
    // once, each with its own pixels.
    f.picture("home/rug", 32, {0, 0, 1, 1});
    // Asked for by its own name, lamp@2 is a separate picture whose full size is the 32 pixel
    // file. Its decode therefore counts as a full size: with the rug that makes two more, before +
    // 3 in all.
    SpritePtr half = assets.sprite("home/lamp@2"), rug = assets.sprite("home/rug");
    Device device(64, 64);
    DrawList list;
    const Vec2 corners[4] = {{0, 0}, {32, 0}, {32, 32}, {0, 32}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.quad(half->texture, corners, uvs, colors::white);
    list.quad(rug->texture, corners, uvs, colors::white);
    device.submit(list);
    EXPECT_EQ(counters.fullSizesDecoded, before + 3);
    // pixelsOf finds the pixels that submit decoded, so these two reads leave the counter where it
    // was.
    EXPECT_EQ(pixelsOf(*half->texture).at(0, 0) & 0xffffffu, 0x00ff00u);
    EXPECT_EQ(pixelsOf(*rug->texture).at(0, 0) & 0xffffffu, 0xff0000u);
    EXPECT_EQ(counters.fullSizesDecoded, before + 3) << "nothing decoded twice";
    EXPECT_TRUE(engine.world().errors().entries.empty());
}

TEST(EngineAssets, AnUploadedPictureLetsGoOfItsPixelsAndReadsThemAgainWhenNeeded) {
    Folder f;
    f.picture("home/lamp", 64, {1, 0, 0, 1});
    f.picture("home/lamp@2", 32, {0, 1, 0, 1});
    Engine engine;
    auto& assets = engine.add<Assets>(f.dir);
    auto& counters = backend::textureCounters();
    TexturePtr t = assets.texture("home/lamp");
    // A cast to a reference throws std::bad_cast if the texture is of another type, which fails
    // the test instead of leaving a null pointer.
    auto& device = dynamic_cast<backend::DeviceTexture&>(*t);

    EXPECT_EQ(drawnAt(t, 64), 0x0000ffu);
    // A level can be there without its pixels: hasLevel is also true for an upload, while
    // holdsPixels asks about the copy in memory.
    EXPECT_TRUE(device.hasLevel(0)) << "it draws from its upload";
    EXPECT_FALSE(device.holdsPixels(0));
    // White is in neither file, so if these pixels were kept, the read below would give white
    // instead of red.
    device.adopt(0, Image::filled(64, 64, toPixel(colors::white)));
    EXPECT_FALSE(device.holdsPixels(0)) << "pixels read ahead that arrive after the upload are dropped";

    // Read after the first draw, so only the later readings of the file are counted: one for
    // pixelsOf and one for the headless device.
    int full = counters.fullSizesDecoded;
    Image read = pixelsOf(*t);
    EXPECT_EQ(read.width, 64);
    EXPECT_EQ(read.at(0, 0) & 0xffffffu, 0x0000ffu);
    EXPECT_EQ(counters.fullSizesDecoded, full + 1);
    EXPECT_FALSE(device.holdsPixels(0)) << "read for the asker, not kept";

    // A renderer that never had it (here a capture's canvas) reads it from the file again.
    Device headless(64, 64);
    DrawList list;
    const Vec2 corners[4] = {{0, 0}, {64, 0}, {64, 64}, {0, 64}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.quad(t, corners, uvs, colors::white);
    headless.submit(list);
    EXPECT_EQ(headless.capture().at(0, 0) & 0xffffffu, 0x0000ffu);
    EXPECT_EQ(counters.fullSizesDecoded, full + 2);
    EXPECT_FALSE(device.holdsPixels(0));

    // A quarter size made by halving the half lets go of both.
    EXPECT_EQ(drawnAt(t, 8), 0x00ff00u);
    EXPECT_FALSE(device.holdsPixels(1));
    EXPECT_FALSE(device.holdsPixels(2));

    // Pixels made in memory have no file to come back from: they stay.
    TexturePtr made = createTexture(Image::filled(8, 8, toPixel(colors::white)), "made");
    EXPECT_EQ(drawnAt(made, 64), 0xffffffu);
    EXPECT_TRUE(dynamic_cast<backend::DeviceTexture&>(*made).holdsPixels(0));
    EXPECT_TRUE(engine.world().errors().entries.empty());
}

TEST(EngineAssets, APictureReadAheadArrivesAtTheStartOfAFrameAndDrawsWithoutDecoding) {
    Folder f;
    f.picture("home/lamp", 64, {1, 0, 0, 1});
    f.picture("home/lamp@2", 32, {0, 1, 0, 1});
    Engine engine;
    auto& assets = engine.add<Assets>(f.dir);
    auto& counters = backend::textureCounters();
    TexturePtr t = assets.texture("home/lamp");
    ASSERT_FALSE(t->hasLevel(1));
    // The request only queues the work. The level appears on the texture during a later
    // engine.step(), not as soon as the worker has read it.
    EXPECT_TRUE(assets.readAhead(t, 1));
    EXPECT_TRUE(assets.readAhead(t, 1)) << "asked again while on its way";
    // The deadline turns a picture that never arrives into a failed assertion below, not a test
    // that hangs.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!t->hasLevel(1) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine.step(1.0f / 60);
    }
    ASSERT_TRUE(t->hasLevel(1));
    EXPECT_FALSE(t->hasLevel(0)) << "only the size asked for";
    // Read once the level has arrived, so the worker's own decoding is already counted and a rise
    // after this can come only from the draw.
    const int made = counters.levelsMade, loaded = counters.levelsLoaded, full = counters.fullSizesDecoded;
    EXPECT_EQ(drawnAt(t, 24), 0x00ff00u) << "the half size from lamp@2.png";
    EXPECT_EQ(counters.levelsMade + counters.levelsLoaded + counters.fullSizesDecoded, made + loaded + full)
        << "drawn from what the worker read";
    EXPECT_TRUE(engine.world().errors().entries.empty());
}

// Uses the worker directly, without Assets: requests fill it to its capacity, half the pictures
// are dropped while queued, and deliver() hands over the rest on this thread.
TEST(EngineAssets, TheWorkerLeavesPicturesLetGoAloneAndStopsWithWorkWaiting) {
    Folder f;
    constexpr int count = 40;
    for (int i = 0; i < count; ++i) f.picture("home/p" + std::to_string(i), 96, {0, 0, 1, 1});
    auto texture = [&f](int i) {
        const std::string path = f.dir + "/art/home/p" + std::to_string(i) + ".png";
        // A texture of three levels that knows its file but has read nothing yet. Level 2 is a
        // quarter of 96, 24 pixels a side.
        return std::make_shared<backend::DeviceTexture>(96, 96, "p" + std::to_string(i), 3, path);
    };
    {
        backend::DecodeWorker worker(count);
        // Declared after the worker and so destroyed before it: the pictures requested last are
        // let go first, then the worker stops with their work still queued.
        std::vector<std::shared_ptr<backend::DeviceTexture>> kept;
        for (int i = 0; i < count; ++i) {
            auto t = texture(i);
            // The worker must not keep the picture alive itself, or those let go here would still
            // be given their pixels and the count below would be 40, not 20.
            ASSERT_TRUE(worker.request(t, 2));
            // Every other picture is let go at once, while it waits or is being read.
            if (i % 2 == 0) kept.push_back(t);
        }
        // Nothing has been delivered yet, so all 40 requests still take up room, even those
        // already read or whose picture is gone.
        EXPECT_FALSE(worker.request(texture(count), 2)) << "no more than its capacity";
        int given = 0;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // pending() has to reach zero for the dropped pictures too, although deliver() leaves them
        // out of the number it returns.
        while (worker.pending() > 0 && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            given += worker.deliver();
        }
        EXPECT_EQ(worker.pending(), 0u);
        EXPECT_EQ(given, count / 2) << "only pictures still held are given their pixels";
        for (const auto& t : kept) {
            EXPECT_TRUE(t->hasLevel(2));
            EXPECT_EQ(t->level(2).width, 24);
        }
        // Work left waiting when the worker goes is dropped with it.
        for (int i = 0; i < count; ++i) worker.request(kept.emplace_back(texture(i)), 1);
    }
}
