#include "scenes/language_picker.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"
#include "engine/ui/rect.h"
#include "platform/store.h"
#include "shell/btn_switch_lang.h"
#include "shell/localization_manager.h"
#include "shell/stat.h"
#include "widgets/kit.h"

namespace scenes {

namespace {

/// Keeps the HUD out of sight while the picker is up; the chosen language brings it back.
class HudAwayWhileShown : public engine::Component {
public:
    void onEnable() override {
        if (Stat::panels) Stat::panels->setActive(false);
    }
};

/// On a language button, after its `BtnSwitchLang`: once the language has taken, the first run is
/// over, the picker goes and the HUD comes.
class FinishFirstRun : public engine::Component {
public:
    engine::Ref<engine::Object> picker;

    void awake() override {
        if (auto* button = find<engine::ui::Button>()) button->onClick.add(*this, [this] { picked(); });
    }

private:
    void picked() {
        // A language whose texts could not be read leaves the choice open.
        if (shell::LocalizationManager::StoredLanguage() != object().name) return;
        engine::host().store().setInt("FirstIn", 2);
        if (picker) picker->setActive(false);
        if (Stat::panels) Stat::panels->setActive(true);
    }
};

/// A lily pad drawn with the round button's disc, for the page's edges.
void lilyPad(engine::Object& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 offset,
             float size, engine::Color color) {
    auto& pad = widgets::addImage(parent, name, "ui/round_button");
    pad.color = {color.r, color.g, color.b, 0.5f};
    pad.takesTouches = false;
    pad.preserveAspect = true;
    widgets::place(pad.object(), anchor, offset, {size, size});
}

} // namespace

const std::vector<std::pair<std::string, std::string>>& pickerLanguages() {
    static const std::vector<std::pair<std::string, std::string>> languages{{"en_US", "English"},
                                                                            {"ru_RU", "Русский"}};
    return languages;
}

engine::Object& buildLanguagePicker(engine::Object& parent) {
    const auto& t = widgets::theme();
    auto& root = parent.addChild("Language picker");
    widgets::stretch(root, 0, 0, 0, 0);
    root.add<HudAwayWhileShown>();

    // The pond: a leafy page that takes every touch, with lily pads drifting at its edges.
    auto& page = widgets::addImage(root, "Pond", "");
    page.color = t.leaf.light;
    widgets::stretch(page.object(), 0, 0, 0, 0);
    lilyPad(root, "Pad 1", {0, 0}, {130, 120}, 300, t.leaf.main);
    lilyPad(root, "Pad 2", {1, 1}, {-150, -130}, 340, t.leaf.main);
    lilyPad(root, "Pad 3", {1, 0}, {-90, 200}, 170, t.teal.main);
    lilyPad(root, "Pad 4", {0, 1}, {110, -250}, 150, t.teal.main);

    auto sheet = widgets::panel(root, {.closable = false, .sprig = true});
    widgets::place(*sheet.root, {0.5f, 0.5f}, {0, 0}, {900, 640});
    auto& content = *sheet.content;

    auto& title = widgets::addLabel(content, "Title", "Fernwick Tavi", t.title);
    widgets::place(title.object(), {0.5f, 1}, {0, -50}, {760, t.title.size * 1.5f});
    widgets::fitWithin(title);
    auto& hello = widgets::addLabel(content, "Hello", "Choose your language\nВыберите язык", t.body);
    hello.color = t.leaf.shade;
    widgets::place(hello.object(), {0.5f, 1}, {0, -170}, {760, t.body.size * 2.8f});

    float y = 330;
    for (const auto& [code, label] : pickerLanguages()) {
        auto pill = widgets::pillButton(content, {.text = label, .width = 480});
        pill.root->name = code;
        widgets::place(*pill.root, {0.5f, 1}, {0, -y}, pill.rect->sizeDelta);
        pill.root->add<shell::BtnSwitchLang>();
        pill.root->add<FinishFirstRun>().picker = root;
        y += t.pillHeight + t.gap * 2;
    }
    return root;
}

} // namespace scenes
