// The art baker: colour names, shared parts, skipping what has not changed, clean edges and mip sizes.
#include "bake/art_source.h"
#include "bake/bake_error.h"
#include "bake/baker.h"
#include "bake/palette.h"
#include "bake/part_library.h"
#include "bake/pixels.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <unistd.h>

using namespace bake;
namespace fs = std::filesystem;

namespace {

// Later tests check these values as bytes: rose's red 0xe5, leaf's green 0xa6. The incremental
// test also finds gold's value by its text to replace it, so changing a colour here means changing
// those checks too.
const char* kPalette = R"({"ink": "#4b3328", "leaf": "#7fa650", "leaf-shade": "#557c45", "rose": "#e58a7c",
                           "red": "#e03020", "gold": "#f5bd4f"})";

Palette testPalette() { return Palette::parse(kPalette, "palette.json"); }

/// A picture read back from disk by SDL_image, as bytes R, G, B, A.
struct Loaded {
    // Both stay 0 when the picture could not be loaded.
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Does no bounds check. In a picture 80 wide, (60, 20) starts at byte (20 * 80 + 60) * 4 =
    // 6640.
    const std::uint8_t* at(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

Loaded loadPng(const fs::path& file) {
    Loaded out;
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw) return out;
    // RGBA32 names the order of the bytes in memory, R first on any machine, so at() can index the
    // channels directly. The conversion makes a second surface, hence the two frees.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    out.width = surface->w;
    out.height = surface->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    // Copied row by row because a surface's pitch may be wider than its pixels, while rgba is
    // packed tight.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * out.width * 4],
                    static_cast<std::uint8_t*>(surface->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    static_cast<std::size_t>(out.width) * 4);
    SDL_FreeSurface(surface);
    return out;
}

/// An art tree in a fresh temporary folder, removed afterwards.
class ArtTree {
public:
    // The folder is named after the process and the running test, so this must be built inside a
    // test body, and two trees in one test would share a folder. Anything already under that name
    // is cleared first. The palette is written at once because the sources name their colours from
    // it.
    ArtTree() {
        root_ = fs::temp_directory_path() / ("ft-bake-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        write("_shared/palette.json", kPalette);
    }
    ~ArtTree() { fs::remove_all(root_); }

    // Replaces an existing file and makes the folders in its name. The stream is a temporary,
    // closed at the end of the statement, so the text is on disk before the next bake.
    void write(const std::string& name, const std::string& text) {
        fs::create_directories((art() / name).parent_path());
        std::ofstream(art() / name, std::ios::binary) << text;
    }
    // Passes the same two folders each time and keeps nothing between calls, so a test bakes again
    // simply by calling it again.
    BakeSummary bake() { return bakeTree({art(), out(), 4}); }
    fs::path art() const { return root_ / "art"; }
    fs::path out() const { return root_ / "out"; }

private:
    fs::path root_;
};

// The text in root lands inside the opening tag right after the viewBox's quote, so it has to
// start with a space, as in the data-pivot callers below.
std::string svg(const std::string& body, const std::string& size = "0 0 40 40",
                const std::string& root = "") {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + size + "\"" + root + ">" + body +
           "</svg>";
}

// Gives "" when nothing is thrown, which then fails a caller's search for the expected words.
// Exceptions of other types pass through and fail the test by themselves.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const BakeError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(BakerPalette, FillsColourNamesAndLeavesOtherBracesAlone) {
    const Palette palette = testPalette();
    // Both spellings of a colour are covered, {name} and var(--name). As leaf-shade begins with
    // leaf, its case also shows that the whole name is looked up.
    struct Case {
        const char* source;
        const char* expected;
    } cases[] = {
        {R"(fill="{leaf}")", R"(fill="#7fa650")"},
        {R"~(style="stroke:var(--leaf-shade)")~", R"(style="stroke:#557c45")"},
        {"{rose}{gold}", "#e58a7c#f5bd4f"},
        {".a{fill:red} .b { }", ".a{fill:red} .b { }"}, // style sheets keep their braces
    };
    for (const auto& c : cases) EXPECT_EQ(palette.substitute(c.source, "a.svg"), c.expected) << c.source;
}

TEST(BakerPalette, UnknownColourFailsThatFileNamingFileAndColour) {
    ArtTree tree;
    tree.write("home/good.svg", svg(R"(<circle cx="20" cy="20" r="10" fill="{leaf}"/>)"));
    // The name leafy starts with the known leaf, so a lookup by prefix would wrongly accept it.
    tree.write("home/bad.svg", svg(R"(<circle cx="20" cy="20" r="10" fill="{leafy}"/>)"));

    BakeSummary summary = tree.bake();

    EXPECT_EQ(summary.line(), "baked 1, unchanged 0, failed 1");
    // An assertion that stops the test, because the next lines read errors[0].
    ASSERT_EQ(summary.errors.size(), 1u);
    EXPECT_NE(summary.errors[0].find("art/home/bad.svg"), std::string::npos) << summary.errors[0];
    EXPECT_NE(summary.errors[0].find("'leafy'"), std::string::npos) << summary.errors[0];
    EXPECT_TRUE(fs::exists(tree.out() / "home/good.png"));
    EXPECT_FALSE(fs::exists(tree.out() / "home/bad.png"));
}

TEST(BakerParts, NestedPartsAreInlinedWithTheirParametersAndOwnIds) {
    PartLibrary parts;
    // A dot filled through a gradient, so that two copies need ids of their own.
    parts.add("dot", R"~(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
        <defs><linearGradient id="g"><stop stop-color="{$fill|rose}"/></linearGradient></defs>
        <rect x="0" y="0" width="10" height="10" fill="url(#g)"/></svg>)~");
    // The left dot's colour is a parameter of pair, with gold as its default, handed on to dot;
    // the right one's is fixed.
    parts.add("pair", R"(<svg xmlns="http://www.w3.org/2000/svg">
        <use href="part:dot" data-fill="{$left|gold}"/><use href="part:dot" x="20" data-fill="leaf"/></svg>)");
    const std::string source =
        svg(R"~(<use href="part:pair" transform="translate(5 5)" data-left="rose"/>)~");

    ArtSource art = expandArt(source, "a.svg", parts, testPalette());
    Pixels image = renderSvg(art.svg, "a.svg");

    // The source names only pair; dot is listed because pair uses it.
    EXPECT_EQ(art.parts, (std::set<std::string>{"dot", "pair"}));
    auto rgb = [&](int x, int y) {
        const std::uint8_t* p = image.at(x, y);
        return std::array<int, 4>{p[0], p[1], p[2], p[3]};
    };
    // With the pair moved by (5, 5), the left dot covers x 5 to 15 and the right one 25 to 35, so
    // x = 20 falls in the gap. A gradient with one stop paints a flat colour, which allows exact
    // values. If both copies kept the id g, they could not each show their own colour.
    EXPECT_EQ(rgb(10, 10), (std::array<int, 4>{0xe5, 0x8a, 0x7c, 255})); // left dot: rose, as its user asked
    EXPECT_EQ(rgb(30, 10), (std::array<int, 4>{0x7f, 0xa6, 0x50, 255})); // right dot: leaf
    EXPECT_EQ(rgb(20, 10)[3], 0);                                        // nothing between them
    EXPECT_EQ(rgb(10, 30)[3], 0);
}

TEST(BakerParts, BrokenReferencesFailNamingTheFile) {
    PartLibrary parts;
    // Part a refers to b before b is added: references are followed when a drawing is expanded,
    // not when a part is added.
    parts.add("a", R"(<svg xmlns="http://www.w3.org/2000/svg"><use href="part:b"/></svg>)");
    parts.add("b", R"(<svg xmlns="http://www.w3.org/2000/svg"><use href="part:a"/></svg>)");
    // Without a default after a bar, as in {$fill|rose}, the parameter has to be given by whoever
    // uses the part.
    parts.add("needs", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect fill="{$colour}"/></svg>)");
    struct Case {
        std::string body;
        const char* says;
    } cases[] = {
        {R"(<use href="part:nope"/>)", "missing part 'nope'"},
        {R"(<use href="part:a"/>)", "parts include each other: a -> b -> a"},
        {R"(<use href="part:needs"/>)", "needs data-colour"},
        {R"(<g><circle r="3"></g>)", "bad XML"},
    };
    for (const auto& c : cases) {
        std::string error = errorOf([&] { expandArt(svg(c.body), "room/x.svg", parts, testPalette()); });
        // The name expected is that of the drawing being expanded, even where the trouble lies
        // inside a part.
        EXPECT_NE(error.find("room/x.svg"), std::string::npos) << c.body << ": " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.body << ": " << error;
    }
}

TEST(BakerIncremental, SkipsWhatIsUnchangedAndRebakesWhatAPartOrColourChanged) {
    ArtTree tree;
    const std::string spot =
        R"(<svg xmlns="http://www.w3.org/2000/svg"><circle cx="20" cy="20" r="12" fill="{leaf}"/></svg>)";
    tree.write("_shared/parts/spot.svg", spot);
    tree.write("room/with_part.svg", svg(R"(<use href="part:spot"/>)"));
    tree.write("room/plain.svg", svg(R"(<rect x="4" y="4" width="30" height="30" fill="{gold}"/>)"));

    // The part under _shared is not counted as a picture; only the two drawings in room are.
    EXPECT_EQ(tree.bake().line(), "baked 2, unchanged 0, failed 0");
    EXPECT_EQ(tree.bake().line(), "baked 0, unchanged 2, failed 0");

    // Rewriting a file with the same text changes nothing; a changed part redraws only its user.
    tree.write("room/plain.svg", svg(R"(<rect x="4" y="4" width="30" height="30" fill="{gold}"/>)"));
    EXPECT_EQ(tree.bake().line(), "baked 0, unchanged 2, failed 0");
    // The 6 is the length of "{leaf}". The replacement is made in a copy, so spot keeps its text.
    tree.write("_shared/parts/spot.svg", std::string(spot).replace(spot.find("{leaf}"), 6, "{rose}"));
    EXPECT_EQ(tree.bake().line(), "baked 1, unchanged 1, failed 0");
    // The counts only tell that something was drawn again; the red byte, 0x7f for leaf and 0xe5
    // for rose, tells that it was drawn from the new part.
    EXPECT_EQ(loadPng(tree.out() / "room/with_part.png").at(20, 20)[0], 0xe5);

    // A palette change redraws the files that use that colour; a lost output is made again.
    std::string palette = kPalette;
    // Only plain.svg uses gold by now, so with_part.svg has to stay unchanged.
    tree.write("_shared/palette.json", palette.replace(palette.find("#f5bd4f"), 7, "#f0b040"));
    EXPECT_EQ(tree.bake().line(), "baked 1, unchanged 1, failed 0");
    // Losing one of the smaller sizes is enough to have the whole source baked again.
    fs::remove(tree.out() / "room/with_part@4.png");
    EXPECT_EQ(tree.bake().line(), "baked 1, unchanged 1, failed 0");

    // The pictures of a deleted source go with it.
    fs::remove(tree.art() / "room/plain.svg");
    // The removed count is part of the line only when something was removed; the lines expected
    // above end at failed.
    EXPECT_EQ(tree.bake().line(), "baked 0, unchanged 1, failed 0, removed 1");
    EXPECT_FALSE(fs::exists(tree.out() / "room/plain.png"));
}

// Filtering a texture blends neighbouring pixels, hidden ones included, so a black transparent
// surround would show as a dark fringe around the disc.
TEST(BakerEdges, TransparentPixelsTakeTheColourOfWhatTheyBorder) {
    ArtTree tree;
    tree.write("disc.svg", svg(R"(<circle cx="50" cy="40" r="23" fill="{red}"/>)", "0 0 100 80"));
    ASSERT_EQ(tree.bake().failed, 0);

    for (const char* level : {"disc.png", "disc@2.png", "disc@4.png"}) {
        Loaded image = loadPng(tree.out() / level);
        // Without this stop, an unreadable picture would have no pixels to loop over.
        ASSERT_GT(image.width, 0) << level;
        int transparent = 0, dark = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const std::uint8_t* p = image.at(x, y);
                // Half-covered edge pixels and fully transparent ones are both checked; only
                // opaque ones are passed over.
                if (p[3] == 255) continue;
                ++transparent;
                // The red is (224, 48, 32), so these limits leave some room for rounding.
                if (p[0] < 200 || p[1] > 80 || p[2] > 70) ++dark;
            }
        // The disc fills about 1662 of the 8000 pixels at full size, so well over half must be
        // counted, which proves the colour check had pixels to look at.
        EXPECT_GT(transparent, image.width * image.height / 2) << level;
        EXPECT_EQ(dark, 0) << level << ": pixels at the edge or outside that are not red";
    }
}

TEST(BakerMips, AreHalfAndQuarterSizeRoundingUp) {
    ArtTree tree;
    struct Case {
        const char* name;
        const char* box;
        int w, h;
    } cases[] = {
        {"even", "0 0 200 100", 200, 100}, {"odd", "-10 -5 75 33", 75, 33}, {"thin", "0 0 3 1", 3, 1}};
    // The rectangle runs from -100 to 400 both ways and so covers each box, even the one starting
    // at (-10, -5), leaving no transparent edge.
    for (const auto& c : cases)
        tree.write(std::string(c.name) + ".svg",
                   svg(R"(<rect x="-100" y="-100" width="500" height="500" fill="{leaf}"/>)", c.box));
    ASSERT_EQ(tree.bake().failed, 0);

    for (const auto& c : cases) {
        Loaded full = loadPng(tree.out() / (std::string(c.name) + ".png"));
        Loaded half = loadPng(tree.out() / (std::string(c.name) + "@2.png"));
        Loaded quarter = loadPng(tree.out() / (std::string(c.name) + "@4.png"));
        EXPECT_EQ(std::make_pair(full.width, full.height), std::make_pair(c.w, c.h)) << c.name;
        EXPECT_EQ(std::make_pair(half.width, half.height), std::make_pair((c.w + 1) / 2, (c.h + 1) / 2))
            << c.name;
        // Halved twice, rounding up each time: 75 x 33 becomes 38 x 17, then 19 x 9, and 3 x 1
        // becomes 2 x 1, then 1 x 1.
        EXPECT_EQ(std::make_pair(quarter.width, quarter.height),
                  std::make_pair(((c.w + 1) / 2 + 1) / 2, ((c.h + 1) / 2 + 1) / 2))
            << c.name;
        EXPECT_EQ(quarter.at(0, 0)[1], 0xa6) << c.name; // a flat fill stays the same colour
    }
}

TEST(BakerSidecar, PivotAndBorderAreWrittenBesideThePicture) {
    ArtTree tree;
    const std::string body = R"(<rect width="200" height="100" fill="{leaf}"/>)";
    tree.write("ui/panel.svg", svg(body, "0 0 200 100", R"( data-pivot="0.5 0" data-border="24 20 24 30")"));
    // The box starts at (-50, -80), so its origin lies 50 of 200 from the left and 80 of 100 from
    // the top. Pivots count upwards from the bottom, which gives 0.25 and 0.2.
    tree.write("home/stool.svg", svg(body, "-50 -80 200 100", R"( data-pivot="origin")"));
    tree.write("home/plain.svg", svg(body, "0 0 200 100"));
    ASSERT_EQ(tree.bake().failed, 0);

    // Parsed values are compared, so spacing and key order do not matter, but an extra key would.
    // A missing file makes the parse throw.
    auto read = [&](const char* name) { return nlohmann::json::parse(std::ifstream(tree.out() / name)); };
    EXPECT_EQ(read("ui/panel.json"),
              nlohmann::json::parse(R"({"pivot":[0.5,0],"border":[24,20,24,30],"ppu":100})"));
    // The drawing's (0, 0) is a quarter from the left and a fifth from the bottom.
    EXPECT_EQ(read("home/stool.json"),
              nlohmann::json::parse(R"({"pivot":[0.25,0.2],"border":[0,0,0,0],"ppu":100})"));
    // With neither attribute on the root there is nothing to write.
    EXPECT_FALSE(fs::exists(tree.out() / "home/plain.json"));
}

TEST(BakerWarnings, PureBlackAndLetteringAreReportedButStillBaked) {
    ArtTree tree;
    tree.write("a.svg", svg(R"(<rect width="10" height="10" fill="#000"/>)"));
    tree.write("b.svg", svg(R"(<rect width="10" height="10"/>)")); // no fill: drawn black
    // Ink is dark but not pure black, so this file is the one without a warning.
    tree.write("c.svg", svg(R"(<rect width="10" height="10" fill="{ink}"/>)"));
    tree.write("d.svg", svg(R"(<text x="2" y="20" fill="{ink}">Sale</text>)"));

    BakeSummary summary = tree.bake();

    EXPECT_EQ(summary.line(), "baked 4, unchanged 0, failed 0");
    ASSERT_EQ(summary.warnings.size(), 3u);
    // rfind with position 0 matches only at the start of the text. The warnings are expected in
    // the order of the file names.
    EXPECT_EQ(summary.warnings[0].rfind("art/a.svg: pure black", 0), 0u) << summary.warnings[0];
    EXPECT_EQ(summary.warnings[1].rfind("art/b.svg: ", 0), 0u) << summary.warnings[1];
    EXPECT_EQ(summary.warnings[2].rfind("art/d.svg: lettering", 0), 0u) << summary.warnings[2];
}

TEST(BakerParts, AVisitorsDrawingIsAPartOfAScene) {
    ArtTree tree;
    tree.write("characters/ch1_0.svg", svg(R"(<circle cx="20" cy="20" r="12" fill="{rose}"/>)", "0 0 40 40",
                                           R"( data-pivot="origin")"));
    // A part outside _shared/parts is named by its path under art, without the extension. The
    // visitor is also a picture of its own, hence two baked.
    tree.write("story/meeting.svg",
               svg(R"x(<use href="part:characters/ch1_0" transform="translate(40 0)"/>)x", "0 0 80 40"));
    EXPECT_EQ(tree.bake().line(), "baked 2, unchanged 0, failed 0");
    auto picture = loadPng(tree.out() / "story/meeting.png");
    // The circle's centre moves from (20, 20) to (60, 20) by the translation alone; the pivot on
    // the visitor's root shifts nothing.
    EXPECT_EQ(picture.at(60, 20)[0], 0xe5) << "the visitor, moved";
    EXPECT_EQ(picture.at(20, 20)[3], 0) << "nothing where it stood";
}
