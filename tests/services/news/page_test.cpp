// The news page as data and as objects: the element record's round trip through a built tree, lenient
// reading of what comes from outside, the keyframe animations and the loading animation's moves.
#include "news_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "platform/files.h"
#include "platform/store.h"
#include "services/news/animation_manager.h"
#include "services/news/load_animation_for_news.h"
#include "services/news/page_parts.h"
#include "services/news/scene_object_serializer.h"

#include <gtest/gtest.h>

using namespace news;
using news_testing::runUntil;

namespace {

// Gives each sample element the same rectangle, 400 by 120 with both anchors at (0.5, 1), so the
// callers set only what differs.
SceneObjectData element(const char* name) {
    SceneObjectData d;
    d.name = name;
    d.isRectTransform = true;
    d.anchorMin = {0.5f, 1};
    d.anchorMax = {0.5f, 1};
    d.pivot = {0.5f, 1};
    d.sizeDelta = {400, 120};
    return d;
}

/// A page with one of every kind of element, nested.
SceneObjectData samplePage() {
    // The values cover the optional parts of a record: spare addresses, Russian variants, a nested
    // child and an animation. A key lost on the way through a tree then shows as a difference.
    SceneObjectData root;
    root.name = "Permanent";
    auto banner = element("Banner");
    banner.hasImage = true;
    banner.colorImage = {1, 0.9f, 0.8f, 1};
    banner.primarySpriteUrl = "https://pond.example/banner.png";
    banner.additionalSpriteUrls = {"https://pond.example/b1.png", "https://pond.example/b2.png"};
    banner.primarySpriteUrlRu = "https://pond.example/banner_ru.png";
    auto title = element("HeadText");
    title.hasText = true;
    title.fontSize = 60;
    title.textColor = {0.7f, 0.3f, 0.3f, 1};
    title.alignment = 1;
    title.bestFit = true;
    title.minFontSize = 30;
    title.maxFontSize = 60;
    // Each language has a slot of its own beside textContent, which here repeats the English text.
    // No other language is filled in, and the language test relies on that.
    title.text("en_US") = "Pond news";
    title.text("ru_RU") = "Новости";
    title.textContent = "Pond news";
    title.anchoredPosition = {10, -20};
    banner.children.push_back(title);
    auto button = element("Visit");
    button.hasButton = true;
    button.hasImageButton = true;
    button.hasImage = true;
    button.primarySpriteUrl = "https://pond.example/button.png";
    button.buttonURL = "https://pond.example/about.html";
    button.buttonURLRu = "https://pond.example/about_ru.html";
    auto film = element("Film");
    film.hasVideo = true;
    film.primaryVideoUrl = "https://pond.example/pond.mp4";
    film.additionalVideoUrls = {"https://pond.example/spare.mp4"};
    // Two positions, two sizes, their times of 0 and 1.5 s, and the loop flag; the first size
    // matches the element's own.
    film.animationData = AnimationData{{{0, 0, 0}, {10, 20, 0}}, {{400, 120}, {420, 130}}, {0, 1.5f}, true};
    root.children = {banner, button, film};
    return root;
}

/// The record as JSON with the fresh identifiers left out.
nlohmann::ordered_json withoutIds(nlohmann::ordered_json j) {
    // The record is taken by value, so the caller's JSON keeps its identifiers. Children are
    // cleaned by the same function at every depth.
    j.erase("guid");
    for (auto& c : j["children"]) c = withoutIds(c);
    return j;
}

// Each test builds pages under the same root object, and a new build takes the place of the old
// children.
struct Page : ::testing::Test {
    shell::testing::ShellHost game;
    engine::Object* root = nullptr;
    void SetUp() override {
        game.show([&](engine::Scene& s) {
            root = &s.create("Canvas").addChild("Permanent");
            engine::ui::Rect::of(*root).sizeDelta = {1200, 1600};
        });
    }
    void build(const std::string& json, bool live) {
        SceneObjectSerializer s;
        s.live = live;
        // A page that cannot be read throws from here, before the frames run, and the test that
        // expects it catches it at its call.
        s.LoadHierarchyFromJson(json, *root);
        game.frames(3);
    }
};

} // namespace

TEST_F(Page, AnExportedTreeBuildsBackIntoTheSameRecord) {
    build(toJson(samplePage()).dump(), false);
    SceneObjectSerializer s;
    auto first = nlohmann::ordered_json::parse(s.SaveHierarchyToJson(*root));
    // What came in is what goes out, for every element and key (the root keeps only its children).
    auto sample = toJson(samplePage());
    // The three children are banner, button and film. Position and nested children are left out of
    // this comparison; both are covered by the second export below.
    for (std::size_t i = 0; i < 3; ++i) {
        auto want = withoutIds(sample["children"][i]), got = withoutIds(first["children"][i]);
        want.erase("position");
        got.erase("position");
        // Set to null on both sides rather than erased, so the key itself still has to be present
        // in neither or both.
        want["children"] = got["children"] = nullptr;
        EXPECT_EQ(got, want) << i;
    }
    EXPECT_EQ(withoutIds(first["children"][0]["children"][0])["ru_RU"], "Новости");
    // And a second build of the export exports the same again.
    build(first.dump(), false);
    // Here the whole record is compared, positions and nested title included, since both sides
    // have now been through a tree.
    EXPECT_EQ(withoutIds(nlohmann::ordered_json::parse(s.SaveHierarchyToJson(*root))), withoutIds(first));
}

TEST_F(Page, ABuiltPageShowsTheLanguagesTextAndItsButtonOpensOnlyWebPages) {
    struct Case {
        const char* language;
        const char* shown;
    };
    // German and the unknown code have no text in the sample, so they fall back to "Pond news".
    for (auto c : {Case{"ru_RU", "Новости"}, Case{"de_DE", "Pond news"}, Case{"xx_XX", "Pond news"}}) {
        SCOPED_TRACE(c.language);
        game.host->store().setString("Language", c.language);
        // The page is built anew for each language because its texts are chosen while it is built.
        build(toJson(samplePage()).dump(), false);
        EXPECT_EQ(root->findPath("Banner/HeadText")->get<engine::ui::Label>().text, c.shown);
    }
    auto& button = root->findPath("Visit")->get<NewsButton>();
    EXPECT_EQ(button.UrlButtonRu(), "https://pond.example/about_ru.html");
    // With the Russian address empty, the button falls back to its common one.
    button.urlButtonRu.clear();
    EXPECT_EQ(button.UrlButtonRu(), "https://pond.example/about.html");
    // Each address is set on the same button and must open nothing, the empty one included.
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "mailto:tavi@pond.example", ""}) {
        button.urlButton = link;
        EXPECT_FALSE(button.Listener()) << link;
    }
}

TEST_F(Page, WhatComesFromOutsideIsReadLeniently) {
    build(toJson(samplePage()).dump(), false);
    for (const char* broken : {"{\"children\": [", "[1, 2]", "\"text\"", ""}) {
        SCOPED_TRACE(broken);
        // The throw has to come before the old children are removed, which the count of three then
        // confirms.
        EXPECT_THROW(build(broken, false), std::invalid_argument);
        EXPECT_EQ(root->childCount(), 3); // the old page stays
    }
    // Empty and foreign entries are skipped, missing keys keep their defaults.
    build(R"({"children": [null, 5, "x", {"name": "Only", "hasText": true, "en_US": "Hi"}, {}]})", false);
    // Five entries give two objects: null, the number and the text are dropped, while the empty
    // record still becomes an object with default values. ASSERT guards the access to the first
    // child below.
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0).get<engine::ui::Label>().text, "Hi");
    // A hostile depth is cut off rather than followed.
    std::string deep;
    // 5000 records, one inside the other, form valid JSON, so it is the nesting and not the syntax
    // that is tested. The check is only that building returns without throwing, not how deep it
    // went.
    for (int i = 0; i < 5000; ++i) deep += R"({"name": "n", "children": [)";
    for (int i = 0; i < 5000; ++i) deep += "]}";
    EXPECT_NO_THROW(build(deep, false));
}

TEST_F(Page, KeyframeAnimationsMoveBySegmentsLoopAndNeverHoldAFrame) {
    auto& piece = root->addChild("Piece"); // no rectangle: only its position moves
    // Times belong to points: x goes from 0 to 100 in the first second, then y from 0 to 50 in the
    // next two. At 0.5 s x is 50, at 2 s y is 25, and from 3 s on the piece rests at the last
    // point.
    AnimationData once{{{0, 0, 0}, {100, 0, 0}, {100, 50, 0}}, {}, {0, 1, 3}, false};
    struct Step {
        float seconds;
        engine::Vec3 at;
    };
    auto& manager = AnimationManager::Instance();
    manager.StartAnimation(piece, once);
    float t = 0;
    for (auto step :
         {Step{0.5f, {50, 0, 0}}, Step{2, {100, 25, 0}}, Step{3.5f, {100, 50, 0}}, Step{5, {100, 50, 0}}}) {
        // The small margin absorbs the rounding of repeated 0.05 steps, which could otherwise add
        // a frame. Time runs on from one step to the next.
        while (t < step.seconds - 1e-4f) {
            game.frames(1, 0.05f);
            t += 0.05f;
        }
        // A frame moves x by 5 in the first segment, so a tolerance of 3 allows for less than one
        // frame of delay there.
        EXPECT_NEAR(piece.localPosition.x, step.at.x, 3) << step.seconds;
        EXPECT_NEAR(piece.localPosition.y, step.at.y, 3) << step.seconds;
    }

    auto& looping = root->addChild("Loop");
    once.isCyclic = true;
    manager.StartAnimation(looping, once);
    // A pass lasts 3 s, so this is 0.2 s into the second, with x near 20 and y at 0. Without the
    // loop the piece would rest at (100, 50).
    game.frames(64, 0.05f); // 3.2 s: back on the first segment
    EXPECT_LT(looping.localPosition.x, 100);
    EXPECT_NEAR(looping.localPosition.y, 0, 1e-3);

    // Records that would spin without waiting play once, and the frame goes on.
    for (auto stuck : {AnimationData{{{0, 0, 0}, {7, 8, 0}}, {}, {1, 1}, true},
                       AnimationData{{{5, 5, 0}}, {}, {0}, true}, AnimationData{}}) {
        auto& o = root->addChild("Stuck");
        manager.StartAnimation(o, stuck);
        game.frames(2);
        // The two-point record ends on its last point, (7, 8). A single point is not applied, so
        // the object stays at the origin and not at (5, 5).
        const engine::Vec3 rest = stuck.points.size() > 1 ? stuck.points.back() : engine::Vec3{0, 0, 0};
        EXPECT_EQ(o.localPosition, rest);
    }
    // The page rebuilt: a running animation ends with its object.
    looping.destroy();
    game.frames(2);
}

TEST(NewsAnimationFiles, NumbersAreRoundedToThreeDecimalsHalvesToEven) {
    // 1.0625 and 1.1875 lie exactly halfway: 1062.5 goes to the even 1062 and 1187.5 to the even
    // 1188. The others go to the nearest value, and the whole number gains no decimals.
    EXPECT_EQ(AnimationManager::roundedDecimals(R"({"a":0.12345,"b":1.0625,"c":1.1875,"d":-1.23456,"e":7})"),
              R"({"a":0.123,"b":1.062,"c":1.188,"d":-1.235,"e":7})");
}

TEST(NewsLoadingAnimation, EachPieceMovesIntoThePlaceTheLastOneLeft) {
    shell::testing::ShellHost game;
    LoadAnimationForNews* loader = nullptr;
    std::vector<engine::Object*> pieces;
    game.show([&](engine::Scene& s) {
        auto& holder = s.create("Pads");
        // The holder is kept inactive until its pieces and the free place are set and
        // Initialization has run, so the animation cannot start on an empty list.
        holder.setActive(false);
        for (int i = 0; i < 3; ++i) {
            auto& p = holder.addChild("P" + std::to_string(i));
            p.localPosition = {static_cast<float>(100 * i), 0, 0};
            pieces.push_back(&p);
        }
        loader = &holder.add<LoadAnimationForNews>();
        for (auto* p : pieces) loader->_objects.emplace_back(*p);
        loader->_transitPoaition = {300, -100, 0};
    });
    loader->Initialization();
    loader->object().setActive(true);
    const engine::Vec3 free{300, -100, 0}, h1{0, 0, 0}, h2{100, 0, 0}, h3{200, 0, 0};
    game.frames(8); // a move takes 0.1 s
    // The first piece steps aside to the free place and so opens the first position. The second
    // then moves into it, the third into the second, and the first returns to the third: the order
    // has shifted by one. Positions are compared exactly, so each move must end on its target.
    EXPECT_EQ(pieces[0]->localPosition, free);
    game.frames(7);
    EXPECT_EQ(pieces[1]->localPosition, h1);
    game.frames(7);
    EXPECT_EQ(pieces[2]->localPosition, h2);
    game.frames(7);
    EXPECT_EQ(pieces[0]->localPosition, h3); // the next pass starts from where they stand
}
