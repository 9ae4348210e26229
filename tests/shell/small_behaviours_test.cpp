// Small living behaviours of decorations and texts, and the shared helpers.
#include "../platform/temp_folder.h"
#include "engine/app/host.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/clipboard.h"
#include "platform/store.h"
#include "shell/animation2402_item.h"
#include "shell/gelechiinae.h"
#include "shell/gelechiinae_script.h"
#include "shell/lively_animation.h"
#include "shell/oscillating_value.h"
#include "shell/switch_icon_on_button.h"
#include "shell/text_accelerometr.h"
#include "shell/text_mooving.h"
#include "shell/verolan_image.h"

#include "support/frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using namespace engine;

namespace {
// The scene's name matters here: the path test expects it at the front of each path.
struct Frames : testing_support::Frames {
    Frames() : testing_support::Frames("SceneHome") {}
};
} // namespace

// The object to show can be named by itself or by its index, and the others are hidden in the same
// call. With three objects index 3 is already outside and throws.
TEST(ShellSmallBehaviours, OneObjectOfASetIsShown) {
    Frames f;
    Gelechiinae::Objects set;
    for (int i = 0; i < 3; ++i) set.emplace_back(f.w.create("Skin" + std::to_string(i)));
    Gelechiinae::SetActiveObject(set, *set[1]);
    EXPECT_EQ(std::count_if(set.begin(), set.end(), [](auto& o) { return o->activeSelf(); }), 1);
    EXPECT_TRUE(set[1]->activeSelf());
    Gelechiinae::SetActiveObject(set, 2);
    EXPECT_TRUE(set[2]->activeSelf());
    EXPECT_FALSE(set[1]->activeSelf());
    EXPECT_THROW(Gelechiinae::SetActiveObject(set, 3), MissingReference);
}

TEST(ShellSmallBehaviours, DistinctNumbersInRandomOrder) {
    Frames f;
    // The upper bound is left out: 0 to 1 gives just 0. An empty or reversed range gives an empty
    // list and not an error.
    EXPECT_EQ(GelechiinaeScript::GenerateMassIntWithException(0, 1), std::vector<int>{0});
    EXPECT_TRUE(GelechiinaeScript::GenerateMassIntWithException(0, 0).empty());
    EXPECT_TRUE(GelechiinaeScript::GenerateMassIntWithException(3, 2).empty());
    std::vector<int> all(12);
    std::iota(all.begin(), all.end(), 0);
    bool shuffled = false;
    // One shuffle may by chance come out in order, so five are made and a single one out of order
    // is enough. Sorted, each run must equal the full list, which shows that no number is missing
    // or repeated.
    for (int run = 0; run < 5; ++run) {
        auto numbers = GelechiinaeScript::GenerateMassIntWithException(0, 12);
        shuffled |= numbers != all;
        std::sort(numbers.begin(), numbers.end());
        EXPECT_EQ(numbers, all);
    }
    EXPECT_TRUE(shuffled);
}

TEST(ShellSmallBehaviours, PathFromAnAncestorOrTheSceneAlone) {
    Frames f;
    auto& root = f.w.create("Root");
    auto& trunk = root.addChild("Trunk");
    auto& leaf = trunk.addChild("Branch").addChild("Leaf");
    auto& elsewhere = f.w.create("Elsewhere");
    // The path starts with the scene, then goes from the given ancestor down to the object. Root,
    // which lies above Trunk, is left out.
    EXPECT_EQ(GelechiinaeScript::getAbsolutePath(leaf, trunk), "SceneHome/Trunk/Branch/Leaf");
    EXPECT_EQ(GelechiinaeScript::getAbsolutePath(leaf, root), "SceneHome/Root/Trunk/Branch/Leaf");
    // Elsewhere is no ancestor of the leaf, so the path shrinks to the scene and the object's own
    // name. The object given as its own ancestor ends the same way.
    EXPECT_EQ(GelechiinaeScript::getAbsolutePath(leaf, elsewhere), "SceneHome/Leaf");
    EXPECT_EQ(GelechiinaeScript::getAbsolutePath(leaf, leaf), "SceneHome/Leaf");
}

TEST(ShellSmallBehaviours, CopiesTheTextOfTheFirstChild) {
    Frames f;
    auto& o = f.w.create("Code");
    o.addChild("Label").add<ui::Label>().text = "FROG-1234";
    // The label sits on the child, not on the object that carries the script.
    o.add<GelechiinaeScript>().CopyTextInBuffer();
    EXPECT_EQ(platform::Clipboard::text(), "FROG-1234");
}

TEST(ShellSmallBehaviours, IconFollowsTheStoredIndexAndWrapsRound) {
    TempFolder home;
    HostOptions options;
    options.home = home.path;
    options.data = std::filesystem::path(FT_BUILD_DIR) / "data";
    options.headless = true;
    options.seed = 1;
    Host host(options);
    // An empty scene is enough: the world only needs one loaded before objects are created in it.
    host.world().addScene("SceneHome", [](Scene&) {});
    host.world().loadNow("SceneHome");
    auto& o = host.world().create("Theme");
    auto& image = o.add<ui::Image>();
    auto& button = o.add<SwitchIconOnButton>();
    button.iconRenderer = image;
    // Each sprite is a separate object, so comparing pointers tells which icon is shown although
    // all are blank.
    for (int i = 0; i < 3; ++i) button.icons.push_back(std::make_shared<render::Sprite>());

    host.store().setInt("iconsId", 2);
    // The image takes up the stored index when a frame runs, not at the moment the store changes.
    host.engine().step(1.0f / 60);
    EXPECT_EQ(image.sprite(), button.icons[2]);
    // The index moves on by one and wraps at the number of icons: from 2 to 0 with three of them,
    // then to 1.
    button.Pluse();
    EXPECT_EQ(host.store().getInt("iconsId"), 0);
    button.Pluse();
    EXPECT_EQ(host.store().getInt("iconsId"), 1);

    // A stored index that names no icon shows the first and moves on from it.
    for (std::int64_t bad : {7, -1}) {
        host.store().setInt("iconsId", bad);
        host.engine().step(1.0f / 60);
        EXPECT_EQ(image.sprite(), button.icons[0]);
        // From 7 or −1 the next index is 1, the one after the icon shown, and not 8 or 0.
        button.Pluse();
        EXPECT_EQ(host.store().getInt("iconsId"), 1);
    }
    // Text where a number belongs is treated like a bad index and shows the first icon.
    host.store().setString("iconsId", "blue");
    host.engine().step(1.0f / 60);
    EXPECT_EQ(image.sprite(), button.icons[0]);
}

TEST(ShellSmallBehaviours, ColourFromText) {
    Frames f;
    auto& image = f.w.create("Dot").add<VerolanImage>();
    // The four numbers run from 0 to 255 and are scaled to 0 to 1: 128 / 255 is 0.50196.
    image.SetColor("255,128,0,255");
    EXPECT_NEAR(image.color.r, 1, 1e-6f);
    EXPECT_NEAR(image.color.g, 0.50196f, 1e-5f);
    EXPECT_NEAR(image.color.b, 0, 1e-6f);
    EXPECT_NEAR(image.color.a, 1, 1e-6f);
    // One part missing, a word, trailing characters, and nothing at all. The third text fails only
    // in its last part, so the unchanged green below shows that the earlier parts are not applied
    // before the whole text has been read.
    for (const char* bad : {"255,128,0", "red,0,0,255", "1,2,3,4x", ""}) {
        EXPECT_THROW(image.SetColor(bad), std::invalid_argument) << bad;
        EXPECT_NEAR(image.color.g, 0.50196f, 1e-5f);
    }
}

TEST(ShellSmallBehaviours, TwoPicturesTakeTurns) {
    Frames f;
    auto& a = f.w.create("Open");
    auto& b = f.w.create("Closed");
    auto& lively = f.w.create("Deco").add<LivelyAnimation>();
    lively.image1 = a;
    lively.image2 = b;
    lively.interval = 0.5f;
    f.run();
    // The second picture has the first turn. With an interval of half a second the two swap every
    // 30 frames.
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    f.run(30);
    EXPECT_TRUE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
    f.run(30);
    EXPECT_FALSE(a.activeSelf());
}

TEST(ShellSmallBehaviours, TextSizeBreathesBetweenItsSizeAndFiveMore) {
    Frames f;
    auto& o = f.w.create("Title");
    o.setActive(false);
    auto& label = o.add<ui::Label>();
    // Set before activation, because the size found there becomes the lower end of the swing.
    label.maxSize = 40;
    o.add<OscillatingValue>().text = label;
    o.setActive(true);
    std::vector<float> sizes;
    for (int i = 0; i < 160; ++i) {
        // 0.0625 is exact in binary, so the steps add up without drift. sizes[i] is taken after (i
        // + 1) steps: sizes[39] belongs to 40 × 0.0625 = 2.5 s.
        f.run(1, 0.0625f);
        sizes.push_back(label.maxSize);
    }
    EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), 40);
    EXPECT_EQ(*std::max_element(sizes.begin(), sizes.end()), 45);
    EXPECT_EQ(sizes[79], 45);  // 5 s: the top
    EXPECT_EQ(sizes[159], 40); // 10 s: back down
    // Halfway the size would be 42.5; the label gets a whole number, 42, both on the way up and on
    // the way down.
    EXPECT_EQ(sizes[39], 42);  // 2.5 s: on the way up
    EXPECT_EQ(sizes[119], 42); // 7.5 s: on the way down
}

TEST(ShellSmallBehaviours, PulsingTextKeepsItsRestingSize) {
    Frames f;
    auto& o = f.w.create("Sale");
    o.setActive(false);
    // The resting size, in place before the text is activated; one second of pulsing reaches 5
    // above it.
    o.add<ui::Label>().maxSize = 30;
    o.add<TextMooving>();
    o.setActive(true);
    auto& label = o.get<ui::Label>();
    float top = 0;
    for (int i = 0; i < 60; ++i) {
        f.run();
        top = std::max(top, label.maxSize);
    }
    EXPECT_EQ(top, 35);
    // Hidden while swollen, shown again: it swells from 30, never from the swollen size.
    f.run(25);
    EXPECT_GT(label.maxSize, 30);
    o.setActive(false);
    // Hiding puts the resting size back at once, with no frame in between.
    EXPECT_EQ(label.maxSize, 30);
    o.setActive(true);
    // The peak is measured afresh. Had the text started again from a swollen 32, say, it would now
    // reach 37.
    top = 0;
    for (int i = 0; i < 120; ++i) {
        f.run();
        top = std::max(top, label.maxSize);
    }
    EXPECT_EQ(top, 35);
}

TEST(ShellSmallBehaviours, ItemBobsOverItsShrinkingShadow) {
    Frames f;
    auto& deco = f.w.create("2402");
    deco.setActive(false);
    auto& item = deco.addChild("Item");
    // A start away from the origin shows that the bobbing is added to the item's own place and
    // does not replace it.
    item.localPosition = {1, 2, 0};
    auto& shadow = deco.addChild("Shadow");
    auto& bob = deco.add<Animation2402Item>();
    bob.OBJECT0 = item;
    bob.OBJECT1 = shadow;
    // At this speed a full bob takes one second: up 0.075 in 30 frames and down in the next 30, so
    // 15 frames after the top the item is at 2 + 0.0375.
    bob.speed = 2;
    deco.setActive(true);
    f.run(30); // half a second: the top
    EXPECT_NEAR(item.localPosition.y, 2.075f, 1e-3f);
    EXPECT_NEAR(shadow.localScale.x, 0.9f, 1e-3f);
    // The shadow shrinks in the plane of the picture; its depth scale stays at 1.
    EXPECT_FLOAT_EQ(shadow.localScale.z, 1);
    f.run(15);
    EXPECT_NEAR(item.localPosition.y, 2.0375f, 2e-3f);
    f.run(15);
    EXPECT_NEAR(item.localPosition.y, 2, 1e-3f);

    // Hidden midway up, it rests where it began and bobs from there again.
    f.run(20);
    deco.setActive(false);
    // Deactivation itself resets the place; no frame runs before this check.
    EXPECT_EQ(item.localPosition, (Vec3{1, 2, 0}));
    deco.setActive(true);
    f.run(30);
    // The top comes 30 frames after reactivation, so the rhythm starts over too. Going on from
    // frame 20 of the old bob would have put the item on its way down by now.
    EXPECT_NEAR(item.localPosition.y, 2.075f, 1e-3f);
}

TEST(ShellSmallBehaviours, AccelerometerReadout) {
    // The readout is a hundredth of the input, so 0.5 reads 0.005, and it has no padding zeros: a
    // plain 0 stays 0.
    EXPECT_EQ(TextAccelerometr::readout({0.5f, -1, 0}), "acceleration\nx: 0.005\ny: -0.01\nz: 0");
    Frames f;
    auto& label = f.w.create("Readout").add<ui::Label>();
    label.object().add<TextAccelerometr>();
    f.run();
    // Only the heading is compared, twelve letters and the line break, since the numbers depend on
    // the device's sensor.
    EXPECT_EQ(label.text.substr(0, 13), "acceleration\n");
}
