// The album's cards: which are open, locked (with their hint) or not shown, and the zoom's one-at-a-time
// guard, also after the album was left in the middle of a zoom.
#include "../shell/shell_fixture.h"
#include "engine/app/host.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/store.h"
#include "shell/localization_manager.h"
#include "story/get_close_photo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using shell::testing::ShellHost;

// Hidden means the card's object is inactive; Locked means it is shown with its button disabled;
// Open means shown and enabled.
enum class Look { Open, Locked, Hidden };

/// One card named `name` with its zoom view and backdrop, as the album builds them.
struct Album {
    ShellHost game;
    // The body runs after the members below are initialised, so the text file exists before a
    // scene asks for it. It holds a line for "Ch4ComicPart" alone, which leaves other cards
    // without a hint.
    Album() {
        game.writeData("Localization/en_US.json",
                       R"({"items":[{"k":"Ch4ComicPart","v":"Stay up for the sunrise."}]})");
    }
    platform::Store& store = game.host->store();
    // Points at the card of the latest `show()`; a second call replaces the scene and this
    // reference with it.
    engine::Ref<engine::Object> card;

    // `flags` runs while the scene is still being built, so a card's rule is set before the scene
    // goes on to run. Leaving it out gives a plain story card.
    void show(const std::string& name, const std::function<void(GetClosePhoto&)>& flags = {}) {
        game.show([&](engine::Scene& s) {
            auto& translator = s.create("Translator");
            translator.tag = shell::LocalizationManager::Tag;
            // The language is loaded before the card is created, so a locked card can find its
            // hint.
            translator.add<shell::LocalizationManager>().ChangeLanguage("en_US");
            auto& dim = s.create("Dim").add<engine::ui::Image>();
            auto& view = s.create("View").add<engine::ui::Image>();
            view.object()
                .addChild("Frame")
                .add<engine::ui::Image>()
                .object()
                .addChild("Photo")
                .add<engine::ui::Image>();
            view.object().addChild("Border").add<engine::ui::Image>();
            // The zoom view starts hidden; a test can then tell from its active flag that a zoom
            // has begun.
            view.object().setActive(false);
            // The object's name is data here: a story card called "Ch2_2" looks for the stored key
            // "Ch2_2ComicPart".
            auto& o = s.create(name);
            o.add<engine::ui::Image>();
            o.addChild("Border");
            o.addChild("Tape");
            // The third child, index 2, is the hint, and the tests reach it by that index. Its
            // text "before" is a marker that shows whether the card has written to the label.
            o.addChild("Hint").add<engine::ui::Label>().text = "before";
            o.child(2).setActive(false);
            o.add<engine::ui::Button>();
            auto& photo = o.add<GetClosePhoto>();
            photo.imageMain = engine::Ref<engine::ui::Image>(view);
            photo.imageMainBack = engine::Ref<engine::ui::Image>(dim);
            if (flags) flags(photo);
            card = engine::Ref<engine::Object>(o);
        });
    }
    Look look() const {
        // Hidden is tested first, since a hidden card's button may be in either state.
        if (!card->activeSelf()) return Look::Hidden;
        return card->get<engine::ui::Button>().enabled() ? Look::Open : Look::Locked;
    }
    GetClosePhoto& photo() const { return card->get<GetClosePhoto>(); }
};

struct LookCase {
    const char* what;
    const char* name;
    // Both functions may be left empty with `{}`, so they are tested before use: calling an empty
    // `std::function` throws.
    std::function<void(platform::Store&)> stored;
    std::function<void(GetClosePhoto&)> flags;
    Look look;
};

TEST(StoryGetClosePhoto, EachCardOpensOnlyByItsOwnRule) {
    auto location = [](GetClosePhoto& p) { p.checkLocation = true; };
    auto advent = [](GetClosePhoto& p) { p.checkAdventCalendar = true; };
    // A story card needs the key of its own full name, so "Ch2_2ComicPart" does not open "Ch2". A
    // location card opens by either of two purchases, whatever its name. The advent card needs the
    // whole item I1276 in the list: I12760 begins with the same characters but is another item.
    // Lacking its prize, that card is hidden instead of locked.
    const LookCase cases[] = {
        {"a story card with its page",
         "Ch2_2",
         [](auto& s) { s.setInt("Ch2_2ComicPart", 1); },
         {},
         Look::Open},
        {"a story card with another's page",
         "Ch2",
         [](auto& s) { s.setInt("Ch2_2ComicPart", 1); },
         {},
         Look::Locked},
        {"an always-open card without its page",
         "Home",
         {},
         [](GetClosePhoto& p) { p.check = true; },
         Look::Open},
        {"a location card by the tent alone", "Store", [](auto& s) { s.setInt("ChillBuyLocation", 1); },
         location, Look::Open},
        {"a location card by the flower store", "Chill", [](auto& s) { s.setInt("StoreBuyLocation", 1); },
         location, Look::Open},
        {"a location card with neither", "Store", {}, location, Look::Locked},
        {"the advent card with its prize", "Advent",
         [](auto& s) { s.setString("allIndexOfBuyedProduct", "I100I1276I180"); }, advent, Look::Open},
        {"the advent card with a longer number", "Advent",
         [](auto& s) { s.setString("allIndexOfBuyedProduct", "I100I12760I180"); }, advent, Look::Hidden},
        {"the advent card on a new game's list", "Advent", {}, advent, Look::Hidden},
    };
    for (const auto& c : cases) {
        Album album;
        if (c.stored) c.stored(album.store);
        album.show(c.name, c.flags);
        EXPECT_EQ(album.look(), c.look) << c.what;
        // The hint is active for a locked card and for no other look, hidden ones included.
        EXPECT_EQ(album.card->child(2).activeSelf(), c.look == Look::Locked) << c.what << ": its hint";
    }
}

TEST(StoryGetClosePhoto, ALockedCardShowsItsHintOrKeepsItsTextWithoutOne) {
    Album album;
    album.show("Ch4");
    EXPECT_EQ(album.card->child(2).get<engine::ui::Label>().text, "Stay up for the sunrise.");
    EXPECT_EQ(album.card->get<engine::ui::Image>().sprite(), nullptr);
    // A second album lives beside the first, with its own card; the calls on `album` below still
    // act on "Ch4".
    Album missing;
    missing.show("Ch3");
    EXPECT_EQ(missing.look(), Look::Locked);
    EXPECT_EQ(missing.card->child(2).get<engine::ui::Label>().text, "before");
    // This opens the locked card directly, without a stored page: its button is enabled and its
    // hint goes away.
    album.photo().SetColorBack();
    EXPECT_EQ(album.look(), Look::Open);
    EXPECT_FALSE(album.card->child(2).activeSelf());
}

TEST(StoryGetClosePhoto, OneZoomAtATimeAndLeavingMidZoomShutsNothing) {
    Album album;
    album.show("Home", [](GetClosePhoto& p) { p.check = true; });
    album.photo().ClosePhoto();
    // `close` is static and works as the guard: false while a zoom runs, true when the next one
    // may start.
    EXPECT_FALSE(GetClosePhoto::close);
    // The start position is static too. A second tap that got past the guard could overwrite it
    // during the zoom, so it is compared after that tap.
    auto start = GetClosePhoto::StartPosition;
    album.photo().ClosePhoto(); // a second tap while it runs
    EXPECT_EQ(GetClosePhoto::StartPosition, start);
    album.game.frames(30);
    EXPECT_TRUE(GetClosePhoto::close);
    EXPECT_TRUE(album.photo().imageMainBack->takesTouches) << "the backdrop takes the tap back";
    EXPECT_FLOAT_EQ(album.photo().imageMain->object().localScale.x, 1)
        << "an always-open card keeps its size";

    // Left while zooming in: the next album's cards open.
    album.photo().ClosePhoto();
    // The scene is replaced before the zoom has finished, so nothing in the old one can release
    // the guard any more. Being static, it would stay false and block the new cards unless the new
    // album set it back.
    album.show("Ch2", [](GetClosePhoto& p) { p.check = true; });
    EXPECT_TRUE(GetClosePhoto::close);
    album.photo().ClosePhoto();
    EXPECT_TRUE(album.photo().imageMain->object().activeSelf());
}

TEST(StoryGetClosePhoto, AZoomedPhotoStaysInTheMiddleOfAResizedWindow) {
    Album album;
    album.game.host->resize(1600, 800);
    album.show("Home", [](GetClosePhoto& p) { p.check = true; });
    auto& zoom = album.photo().imageMain->object();
    // Computed anew at each call, because the canvas width changes with the window. Rounding down
    // to a whole unit matches the position the zoom settles on.
    auto middleX = [] { return std::floor(engine::screen().canvasWidth() / 2); };

    album.photo().ClosePhoto();
    // Five frames leave the zoom still running when the window changes, so a target worked out
    // once at its start would end off centre.
    album.game.frames(5);
    album.game.host->resize(1024, 768); // narrower: the middle moves left
    album.game.frames(30);
    EXPECT_FLOAT_EQ(zoom.position().x, middleX()) << "zoomed in after a resize mid-zoom";
    album.game.host->resize(2100, 900);
    // A photo that already stands zoomed has to follow the new middle within one frame.
    album.game.frames(1);
    EXPECT_FLOAT_EQ(zoom.position().x, middleX()) << "standing zoomed";
}

} // namespace
