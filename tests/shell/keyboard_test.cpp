// Text entry: the game keyboard's keys, slides and edit line; the device keyboard's mirroring; and
// password fields, which show dots, ask for hidden entry, keep the typed text and never log it.
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "platform/clipboard.h"
#include "platform/log.h"
#include "shell/key_board.h"
#include "shell/key_board_area.h"
#include "shell/key_board_keys.h"
#include "shell/text_enter.h"
#include "shell_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Text reaches a TextEnter by two routes here. On the game keyboard, KeyBoardKeys passes letters
// to the edit line in KeyBoardArea, and Return hands the finished line to the field that KeyBoard
// was opened for. On the device keyboard, the field's own Open starts text input and the field
// takes over what was typed as frames run. The fixture builds a plain and a password field beside
// one shared keyboard, so the tests can check that nothing passes from one field to the other.
// Slides and device typing need game.frames before their results can be seen.
struct ShellKeyboard : ::testing::Test {
    shell::testing::ShellHost game;
    KeyBoard* keyboard = nullptr;
    KeyBoardArea* line = nullptr;
    KeyBoardKeys* keys = nullptr;
    Object* keyHolder = nullptr;
    ui::Image* backdrop = nullptr;
    TextEnter* name = nullptr;
    TextEnter* secret = nullptr;
    ui::Label* nameLabel = nullptr;
    ui::Label* secretLabel = nullptr;

    void SetUp() override {
        game.show([this](Scene& s) {
            auto& canvas = s.create("Canvas");
            canvas.add<ui::Canvas>();
            // Builds one field and hands its label back through the reference. TextEnter is added
            // last, when the TextField beside it already has its label and password flag.
            auto field = [&](const char* title, bool password, ui::Label*& label) {
                auto& o = canvas.addChild(title);
                o.add<ui::Image>();
                o.add<ui::Button>();
                auto& shown = o.addChild("Text");
                label = &shown.add<ui::Label>();
                auto& f = o.add<ui::TextField>();
                f.textLabel = label;
                f.password = password;
                return &o.add<TextEnter>();
            };
            name = field("Name", false, nameLabel);
            secret = field("Password", true, secretLabel);
            backdrop = &canvas.addChild("Backdrop").add<ui::Image>();
            backdrop->takesTouches = false;
            backdrop->color = KeyBoard::backdropDown;
            auto& panel = canvas.addChild("KeyBoard");
            keyHolder = &panel.addChild("Keys");
            // The holder starts hidden because its active state is what the tests read to tell
            // whether the keys are on show.
            keyHolder->setActive(false);
            auto& edit = panel.addChild("Line");
            edit.add<ui::Label>();
            line = &edit.add<KeyBoardArea>();
            keyboard = &panel.add<KeyBoard>();
            keyboard->image = backdrop;
            keyboard->keyBoardArea = line;
            keys = &keyHolder->add<KeyBoardKeys>();
            keys->keyBoard = keyboard;
            keys->keyBoardArea = line;
        });
    }

    // Calls the key handler directly by key name, so no touch or hit test is involved.
    void press(const std::vector<std::string>& pressed) {
        for (auto& k : pressed) keys->EnterKey(k);
    }
    float panelY() const { return keyboard->object().localPosition.y; }
};

} // namespace

TEST_F(ShellKeyboard, KeysEditTheLineAndReturnWritesItAndSlidesBack) {
    // Heights are compared with this starting place, as a slide moves the panel by 1000 from where
    // it stood.
    float down = panelY();
    keyboard->Open(*name);
    EXPECT_TRUE(keyHolder->activeSelf());
    EXPECT_TRUE(backdrop->takesTouches);
    game.frames(30);
    EXPECT_FLOAT_EQ(panelY(), down + 1000);
    EXPECT_NEAR(backdrop->color.a, KeyBoard::backdropUp.a, 0.01f);

    keys->EnterKey("Delete"); // on an empty line: nothing
    // The line goes a, ab, a, ad: Delete removes only the last character.
    press({"a", "b", "Delete", "d"});
    EXPECT_EQ(line->object().get<ui::Label>().text, "ad");
    keys->EnterKey("Return");
    EXPECT_EQ(name->GetText(), "ad");
    EXPECT_EQ(nameLabel->text, "ad");
    // The backdrop lets touches through as soon as Return is pressed, but the keys must stay
    // visible until the panel is down. They are still active after 10 frames and gone after 30.
    EXPECT_FALSE(backdrop->takesTouches);
    game.frames(10);
    EXPECT_TRUE(keyHolder->activeSelf());
    game.frames(20);
    EXPECT_FLOAT_EQ(panelY(), down);
    EXPECT_FALSE(keyHolder->activeSelf());
    EXPECT_EQ(line->GetValue(), "ad"); // kept for the next opening
}

TEST_F(ShellKeyboard, OpeningWhileUpRestsAtTheRaisedPlace) {
    float down = panelY();
    keyboard->Open(*name);
    game.frames(30);
    keyboard->Open(*name);
    game.frames(30);
    // Each Open raises the panel by 1000 from where it is, so two make 2000. One Close takes back
    // 1000 and leaves it at the raised place, not at the bottom.
    EXPECT_FLOAT_EQ(panelY(), down + 2000);
    keyboard->Close("x");
    game.frames(30);
    EXPECT_FLOAT_EQ(panelY(), down + 1000);
}

TEST_F(ShellKeyboard, PasteTakesTheClipboardAndAnEmptyOneEmptiesTheLine) {
    keyboard->Open(*name);
    press({"q"});
    platform::Clipboard::setText("tavi@pond.example");
    // Paste replaces the line: the q typed before does not remain in front.
    keys->EnterKey("Paste");
    EXPECT_EQ(line->GetValue(), "tavi@pond.example");
    platform::Clipboard::setText("");
    keys->EnterKey("Paste");
    EXPECT_EQ(line->GetValue(), "");
}

TEST_F(ShellKeyboard, APasswordShowsDotsKeepsItsTextAndIsNeverLogged) {
    std::vector<std::string> lines;
    // Each line is copied into a string, because the view passed to the callback need not stay
    // valid after the call.
    auto hook = platform::onLogLine([&](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });
    keyboard->Open(*secret);
    press({"l", "i", "l", "y"});
    // Only the display is masked, with one dot per letter. The field must still receive the plain
    // text on Return.
    EXPECT_EQ(line->object().get<ui::Label>().text, "\u2022\u2022\u2022\u2022");
    keys->EnterKey("Return");
    EXPECT_EQ(secret->GetText(), "lily");
    EXPECT_EQ(secretLabel->text, "\u2022\u2022\u2022\u2022");
    // Nothing of it is left in the edit line for the next field to show in the clear.
    EXPECT_EQ(line->GetValue(), "");
    // The mask has to go with the text, or the plain field opened next on the same line would show
    // dots.
    EXPECT_FALSE(line->masked);

    keyboard->Open(*name);
    press({"o", "k"});
    keys->EnterKey("Return");
    // With no lines at all the loop below would pass without testing anything. Finding "Return:
    // ok" for the plain field proves further that the hook sees this kind of line, so the absence
    // of the password means something.
    ASSERT_FALSE(lines.empty());
    bool loggedName = false;
    for (auto& l : lines) {
        EXPECT_EQ(l.find("lily"), std::string::npos) << l;
        loggedName = loggedName || l.find("Return: ok") != std::string::npos;
    }
    EXPECT_TRUE(loggedName);
}

TEST_F(ShellKeyboard, TheDeviceKeyboardIsMirroredAndKeptWhenItCloses) {
    auto& in = input();
    game.frames();
    name->Open();
    EXPECT_TRUE(in.textInputActive());
    EXPECT_FALSE(in.textInputHidden());
    in.text("fro");
    game.frames();
    EXPECT_EQ(nameLabel->text, "fro");
    // If this call started the entry afresh, "fro" would be lost and the result below could not be
    // "frog".
    name->Open(); // a second tap leaves the open keyboard as it is
    // "fro" and "gs" make "frogs", Backspace leaves "frog", and Return ends the entry. All of it
    // is handled within the single frame that follows.
    in.text("gs");
    in.key("Backspace", true);
    in.key("Backspace", false);
    in.key("Return", true);
    in.key("Return", false);
    game.frames();
    EXPECT_FALSE(in.textInputActive());
    EXPECT_EQ(name->GetText(), "frog");
    // The field notices the closed keyboard by this frame. It must then keep its text and not copy
    // an input that is now empty.
    game.frames();
    EXPECT_FALSE(name->isKeyboardOpen);
    EXPECT_EQ(name->GetText(), "frog");

    // Opened again, it starts empty.
    name->Open();
    in.text("x");
    game.frames();
    EXPECT_EQ(name->GetText(), "x");
}

TEST_F(ShellKeyboard, APasswordFieldAsksForHiddenEntryAndShowsDots) {
    std::vector<std::string> lines;
    auto hook = platform::onLogLine([&](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });
    auto& in = input();
    secret->Open();
    EXPECT_TRUE(in.textInputHidden());
    in.text("pond42");
    game.frames();
    EXPECT_EQ(secret->GetText(), "pond42");
    // Six characters give six dots, while GetText returns them in the clear.
    EXPECT_EQ(secretLabel->text, "\u2022\u2022\u2022\u2022\u2022\u2022");
    for (auto& l : lines) EXPECT_EQ(l.find("pond42"), std::string::npos) << l;

    // Hidden, the field lets the keyboard go and takes nothing more.
    secret->object().setActive(false);
    // No frame runs in between, so hiding the field must end the text input at once.
    EXPECT_FALSE(in.textInputActive());
    EXPECT_FALSE(secret->isKeyboardOpen);
}

TEST_F(ShellKeyboard, CtrlVPastesOneLineAndTabMovesToTheNextField) {
    auto& in = input();
    name->next = secret;
    // The line break is there on purpose: only the part before it may enter a field of one line.
    platform::Clipboard::setText("tavi@pond\nsecond line");
    name->Open();
    // Everything up to Tab is fed in before one frame runs, so the order of events must be kept.
    // The x comes first, the paste adds "tavi@pond", the later V adds nothing, and Tab leaves the
    // field.
    in.text("x");
    in.key("Left Ctrl", true);
    in.key("V", true);
    in.key("V", false);
    in.key("Left Ctrl", false);
    in.key("V", true); // without Ctrl, a V is only a key
    in.key("V", false);
    in.key("Tab", true);
    in.key("Tab", false);
    game.frames();
    EXPECT_EQ(name->GetText(), "xtavi@pond");
    EXPECT_TRUE(secret->isKeyboardOpen);
    // The move to the next field must also switch the entry to hidden, or a password would be
    // typed in the open.
    EXPECT_TRUE(in.textInputHidden());
    in.text("pw");
    game.frames();
    EXPECT_EQ(secret->GetText(), "pw");
    // Typing in the second field must not change the first, though both take their text from the
    // same input.
    EXPECT_EQ(name->GetText(), "xtavi@pond");
}
