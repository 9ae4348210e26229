#include "scenes/language_picker.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "platform/store.h"
#include "shell/btn_switch_lang.h"
#include "shell/localization_manager.h"
#include "shell/stat.h"
#include "story/open_start_book.h"
#include "story/tutor_game.h"
#include "widgets/kit.h"

namespace scenes {

namespace {

/// Keeps the HUD out of sight while the picker is up. Once a language is chosen in this run the
/// picker is past: a later load of the home leaves it hidden.
class HudAwayWhileShown : public engine::Component {
public:
    void onEnable() override {
        if (TutorGame::Count != -1) {
            object().setActive(false);
            return;
        }
        if (Stat::panels) Stat::panels->setActive(false);
    }
};

/// On a language button, after its `BtnSwitchLang`: once the language has taken, the picker goes and
/// the comic book opens.
class OpenBook : public engine::Component {
public:
    engine::Ref<engine::Object> picker;
    engine::Ref<engine::Object> book;

    void awake() override {
        if (auto* button = find<engine::ui::Button>()) button->onClick.add(*this, [this] { picked(); });
    }

private:
    void picked() {
        // A language whose texts could not be read leaves the choice open.
        if (shell::LocalizationManager::StoredLanguage() != object().name) return;
        TutorGame::LaangChosed();
        if (picker) picker->setActive(false);
        if (!book) return;
        // The book comes up already open at the first chapter's first page, with its page sound.
        book->setActive(true);
        if (auto* cover = book->findPath("Cover/Open"))
            if (auto* open = cover->find<OpenStartBook>()) open->OpenPagers();
    }
};

/// A drawing on the page that touches pass through, its centre `centre` away from `anchor` of the page;
/// `flip` mirrors it, for the right-hand edge.
engine::ui::Image& decoration(engine::Object& parent, const std::string& name, const std::string& sprite,
                              engine::Vec2 anchor, engine::Vec2 centre, engine::Vec2 size,
                              bool flip = false) {
    auto& image = widgets::addImage(parent, name, sprite);
    image.takesTouches = false;
    image.preserveAspect = true;
    widgets::place(image.object(), anchor, centre - (engine::Vec2{0.5f, 0.5f} - anchor) * size, size);
    if (flip) image.object().localScale.x = -1;
    return image;
}

/// A lily pad, plain or in flower, seen a little from above.
void lilyPad(engine::Object& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 centre,
             float width, bool bloom = false, bool flip = false) {
    float height = width * (bloom ? 300.0f : 236.0f) / 328.0f;
    decoration(parent, name, bloom ? "ui/lily_pad_bloom" : "ui/lily_pad", anchor, centre, {width, height},
               flip);
}

} // namespace

const std::vector<std::pair<std::string, std::string>>& pickerLanguages() {
    static const std::vector<std::pair<std::string, std::string>> languages{{"en_US", "English"},
                                                                            {"ru_RU", "Русский"}};
    return languages;
}

engine::Object& buildLanguagePicker(engine::Object& parent, engine::Ref<engine::Object> book) {
    const auto& t = widgets::theme();
    auto& root = parent.addChild("Language picker");
    widgets::stretch(root, 0, 0, 0, 0);
    root.add<HudAwayWhileShown>();

    // The pond: still water that takes every touch, ferns leaning in from the wood above, reeds
    // along the bank below and lily pads drifting at the edges (more of them as the screen widens).
    auto& page = widgets::addImage(root, "Pond", "ui/pond_water");
    page.type = engine::ui::Image::Type::Tiled;
    widgets::stretch(page.object(), 0, 0, 0, 0);
    // Pads that only a wide screen has room for come first, under the rest.
    lilyPad(root, "Pad 1", {0.5f, 0.5f}, {-800, 10}, 250, false, true);
    lilyPad(root, "Pad 2", {0.5f, 0.5f}, {830, -40}, 270, true);
    lilyPad(root, "Pad 3", {0.5f, 1}, {-540, -110}, 190);
    lilyPad(root, "Pad 4", {0.5f, 1}, {560, -120}, 210, false, true);
    lilyPad(root, "Pad 5", {0.5f, 0}, {0, 80}, 200);
    lilyPad(root, "Pad 6", {0.5f, 0}, {-430, 90}, 170, false, true);
    lilyPad(root, "Pad 7", {0.5f, 0}, {450, 70}, 190, true, true);
    lilyPad(root, "Pad 8", {0, 0.5f}, {120, 40}, 320, true);
    lilyPad(root, "Pad 9", {1, 0.5f}, {-130, 70}, 300, false, true);
    lilyPad(root, "Pad 10", {1, 0.5f}, {-40, -130}, 190);
    decoration(root, "Fern left", "ui/fern", {0, 1}, {100, -165}, {320, 391});
    decoration(root, "Fern right", "ui/fern", {1, 1}, {-100, -165}, {320, 391}, true);
    decoration(root, "Reeds left", "ui/reeds", {0, 0}, {110, 160}, {260, 381});
    decoration(root, "Reeds right", "ui/reeds", {1, 0}, {-110, 160}, {260, 381}, true);

    // Tavi peeks over the top of the sheet and waves; the sheet hides the portrait's lower edge.
    constexpr engine::Vec2 sheetSize{880, 470};
    constexpr float sheetY = -110, portraitSize = 420, portraitHidden = 100;
    decoration(root, "Tavi", "characters/portrait_ch10", {0.5f, 0.5f},
               {0, sheetY + sheetSize.y * 0.5f - portraitHidden + portraitSize * 0.5f},
               {portraitSize, portraitSize});

    auto sheet = widgets::panel(root, {.closable = false, .sprig = true});
    widgets::place(*sheet.root, {0.5f, 0.5f}, {0, sheetY}, sheetSize);
    auto& content = *sheet.content;

    auto& title = widgets::addLabel(content, "Title", "Fernwick Tavi", t.title);
    widgets::place(title.object(), {0.5f, 1}, {0, -24}, {760, t.title.size * 1.5f});
    widgets::fitWithin(title);
    auto& hello = widgets::addLabel(content, "Hello", "Choose your language\nВыбери язык", t.body);
    hello.color = t.leaf.shade;
    widgets::place(hello.object(), {0.5f, 1}, {0, -128}, {760, t.body.size * 2.8f});

    // Side by side, each labelled in its own language.
    const auto& languages = pickerLanguages();
    constexpr float pillWidth = 340, pillGap = 48;
    float x = -(pillWidth + pillGap) * 0.5f * float(languages.size() - 1);
    for (const auto& [code, label] : languages) {
        auto pill = widgets::pillButton(content, {.text = label, .width = pillWidth});
        pill.root->name = code;
        widgets::place(*pill.root, {0.5f, 0}, {x, 8}, pill.rect->sizeDelta);
        pill.root->add<shell::BtnSwitchLang>();
        auto& open = pill.root->add<OpenBook>();
        open.picker = root;
        open.book = book;
        x += pillWidth + pillGap;
    }
    return root;
}
} // namespace scenes
