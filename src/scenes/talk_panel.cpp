// The talk panel. Both speakers' bubbles span the same width in the middle of the screen, the
// visitor's portrait standing to their left and Tavi's to their right, so that a talk reads from side
// to side like a picture book. On a wide screen the whole stage keeps to a width that is easy to
// read; on a nearly square one it fills the screen.

#include "scenes/talk_panel.h"

#include "engine/render/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect.h"
#include "items/item_tables.h"
#include "scenes/hints.h"
#include "shell/localized_text.h"
#include "shell/missing_text_key.h"
#include "shell/pool_object.h"
#include "story/talk_manager.h"
#include "widgets/kit.h"

#include <algorithm>
#include <array>

namespace scenes {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Vec2;

// ---- sizes (canvas units) ---------------------------------------------------------------------------
constexpr float edge = 28;      ///< from the window's edges
constexpr float widest = 1900;  ///< the stage never grows wider
constexpr float portrait = 340; ///< a speaker's portrait, square, standing on the screen's edge
/// How far a portrait leans over its bubble's end (less than the bubble's inner margin).
constexpr float lean = 30;
constexpr float bubbleHeight = 300; ///< a speaker's bubble
constexpr float nameHeight = 56;
constexpr float padX = 48, padTop = 30, padBottom = 24;
constexpr float markInset = 28; ///< from a bubble's right end to its round mark
constexpr float remarkPortrait = 200;
constexpr float remarkWidth = 960;
constexpr float remarkHeight = 230;
constexpr float remarkTop = 190; ///< from the window's top, under the HUD's top row

/// The speakers who have portraits, by the names their keys use, with their pictures.
struct Face {
    const char* name;
    int visitor;
};
constexpr std::array<Face, 10> faces{{{"Karlo", 1},
                                      {"Iggy", 2},
                                      {"Pepi", 3},
                                      {"Dodo", 4},
                                      {"Bart", 5},
                                      {"Alfred", 6},
                                      {"Sachi", 7},
                                      {"Iogan", 8},
                                      {"Nora", 14},
                                      {"Kris", 16}}};

std::string portraitOf(int visitor) { return "characters/portrait_ch" + std::to_string(visitor); }

/// Keeps its rectangle as wide as its parent, but never wider than `widest`, centred.
class TalkStage : public engine::Component {
public:
    void update() override {
        auto* parent = object().parent();
        if (!parent) return;
        float width = ui::Rect::of(*parent).size().x;
        float inset = std::max(edge, (width - widest) * 0.5f);
        auto& r = ui::Rect::of(object());
        r.sizeDelta.x = -2 * inset;
    }
};

Object& stage(Object& parent, const char* name) {
    auto& o = parent.addChild(name);
    widgets::stretch(o, edge, 0, edge, 0);
    o.add<TalkStage>();
    return o;
}

/// A sliced paper bubble placed at the bottom of `parent`, from `left` to `right` of it, with the
/// name (child 0) over the line (child 1).
Object& speakerBubble(Object& parent, float left, float right, engine::Color nameColor) {
    const auto& t = widgets::theme();
    auto& bubble = parent.addChild("Bubble");
    auto& r = widgets::stretch(bubble, left, edge, right, 0);
    r.anchorMax.y = 0;
    r.sizeDelta.y = bubbleHeight;
    r.anchoredPosition.y = edge + bubbleHeight * 0.5f;
    auto& body = bubble.add<ui::Image>();
    body.setSprite(engine::render::assets().sprite("ui/bubble"));
    body.type = ui::Image::Type::Sliced;
    body.takesTouches = false;

    auto& name = widgets::addLabel(bubble, "Name", "", t.heading);
    name.color = nameColor;
    name.style.align = engine::text::HAlign::Left;
    name.takesTouches = false;
    auto& nr = widgets::stretch(name.object(), padX, 0, padX, padTop);
    nr.anchorMin.y = 1;
    nr.sizeDelta.y = nameHeight;
    nr.anchoredPosition.y = -padTop - nameHeight * 0.5f;

    auto& line = widgets::addLabel(bubble, "Line", "", t.body);
    line.style.align = engine::text::HAlign::Left;
    line.vertical = engine::text::VAlign::Top;
    line.style.lineSpacing = 1.08f;
    line.takesTouches = false;
    // Its right end stays clear of the round mark on the bubble's lower right corner.
    widgets::stretch(line.object(), padX, padBottom, markInset + t.roundButtonSize + t.gap,
                     padTop + nameHeight + 6);
    return bubble;
}

ui::Image& portraitImage(Object& parent, const std::string& name, const std::string& picture) {
    auto& image = widgets::addImage(parent, name, picture);
    image.preserveAspect = true;
    image.takesTouches = false;
    widgets::stretch(image.object(), 0, 0, 0, 0);
    return image;
}

/// A control that takes a tap anywhere on the screen, with its round mark where the eye looks for it.
Object& screenControl(Object& parent, const char* name, const char* icon, std::function<void()> onTap) {
    auto& o = parent.addChild(name);
    widgets::stretch(o, 0, 0, 0, 0);
    auto& catcher = o.add<ui::Image>();
    catcher.color = engine::colors::clear;
    auto& button = o.add<ui::Button>();
    button.onClick.add(button, std::move(onTap));
    widgets::givePressFeedback(button);
    button.pressedScale = 1; // the screen itself does not squash; its mark does
    auto& markHolder = stage(o, "Stage");
    auto mark = widgets::roundButton(markHolder, {.icon = icon, .size = widgets::theme().roundButtonSize});
    mark.root->name = "Mark";
    mark.face->takesTouches = false;
    mark.icon->takesTouches = false;
    // On the bubbles' lower right corner, clear of the last line.
    widgets::place(*mark.root, {1, 0}, {-(portrait - lean + markInset), edge + 24},
                   {widgets::theme().roundButtonSize, widgets::theme().roundButtonSize});
    o.setActive(false);
    return o;
}

/// The pictures the award card shows: the items (0 to 9), then the album pages (10 to 21).
std::vector<engine::render::SpritePtr> awardPictures() {
    auto& assets = engine::render::assets();
    std::vector<engine::render::SpritePtr> out(22);
    for (const auto& row : TalkManager::itemAwards()) {
        const items::Item* item = items::ItemTables::shared().item(row.item);
        if (item && !item->picture.empty())
            out[static_cast<std::size_t>(row.award)] = assets.sprite(item->picture);
    }
    // The album's own pictures of the pages a chapter end opens.
    constexpr std::array<const char*, 12> pages{"ch2", "ch2_2", "ch2_3", "ch3",  "ch4",  "ch5",
                                                "ch6", "ch7",   "ch8",   "ch14", "ch16", "ch1"};
    for (std::size_t i = 0; i < pages.size(); ++i)
        out[10 + i] = assets.sprite(std::string("story/album/") + pages[i]);
    return out;
}

} // namespace

bool itemTalks(int item) {
    try {
        return !PoolObject::localizedText.Text("Tavi" + std::to_string(item) + "-0").empty();
    } catch (const shell::MissingTextKey&) {
        return false;
    } catch (const engine::MissingReference&) {
        return false;
    }
}

engine::Ref<TalkManager> buildTalkPanel(engine::Scene& scene, const TalkPanelOptions& options) {
    const auto& t = widgets::theme();
    auto& canvasObject = scene.create("Talk Canvas");
    auto& canvas = canvasObject.add<ui::Canvas>();
    // Over the scene's panels (the store's too), under the first run's overlay.
    canvas.order = ui::Canvas::panelOrder + 10;
    widgets::stretch(canvasObject, 0, 0, 0, 0);

    // The dimming overlay: it also keeps touches from reaching what is behind a talk.
    auto& dim = canvasObject.addChild("Overlay");
    widgets::stretch(dim, 0, 0, 0, 0);
    auto& overlay = dim.add<ui::Image>();
    overlay.color = {0.047f, 0.1254f, 0.2157f, 0};
    dim.setActive(false);

    auto& dialogue = canvasObject.addChild("Dialogue");
    dialogue.tag = TalkManager::Tag;
    widgets::stretch(dialogue, 0, 0, 0, 0);

    // 0: the visitor's panel: 0 the bubble, 1 the portraits (one per name, one shown).
    auto& visitor = stage(dialogue, "Visitor");
    speakerBubble(visitor, portrait - lean, portrait - lean, t.rose.shade);
    auto& portraits = visitor.addChild("Portraits");
    widgets::place(portraits, {0, 0}, {0, 0}, {portrait, portrait});
    for (const auto& face : faces) portraitImage(portraits, face.name, portraitOf(face.visitor));
    visitor.setActive(false);

    // 1: the heroine's panel: 0 the bubble, 1 her portrait.
    auto& heroine = stage(dialogue, "Tavi");
    speakerBubble(heroine, portrait - lean, portrait - lean, t.leaf.shade);
    auto& face = heroine.addChild("Portrait");
    widgets::place(face, {1, 0}, {0, 0}, {portrait, portrait});
    portraitImage(face, "Tavi", portraitOf(10));
    heroine.setActive(false);

    auto& manager = dialogue.add<TalkManager>();
    engine::Ref<TalkManager> self(manager);
    manager.itemTalks = options.itemTalks;
    // The location's hint bubbles are built before its talk panel.
    for (const auto& root : scene.roots)
        if (root->name == hintCanvasName) manager.hints = *root;
    manager.greenImage = overlay;

    // 2 and 3: the next control and the speed-up control; a tap anywhere does either.
    manager.nextButton = screenControl(dialogue, "Next", "ui/icon_next", [self] {
        if (auto* m = self.tryGet()) m->step();
    });
    manager.nextSpeed = screenControl(dialogue, "Faster", "ui/icon_faster", [self] {
        if (auto* m = self.tryGet()) m->MoreSpeed();
    });

    // 4: the remark bubble, high in the middle under the HUD's top row, where it hides no visitor; it
    // takes no touches, so the visitor can be tapped again while it shows.
    auto& remark = dialogue.addChild("Remark");
    widgets::stretch(remark, 0, 0, 0, 0);
    // 0: the paper with the speaker peeking up from its lower edge; 1: the words beside it.
    auto& back = remark.addChild("Back");
    widgets::place(back, {0.5f, 1}, {0, -remarkTop}, {remarkWidth, remarkHeight});
    auto& backBody = back.add<ui::Image>();
    backBody.setSprite(engine::render::assets().sprite("ui/bubble"));
    backBody.type = ui::Image::Type::Sliced;
    backBody.takesTouches = false;
    auto& remarkFaces = back.addChild("Portraits");
    widgets::place(remarkFaces, {0, 0}, {24, 14}, {remarkPortrait, remarkHeight - 14 - 10});
    remarkFaces.add<ui::Mask>();
    for (const auto& f : faces) {
        auto& image = portraitImage(remarkFaces, f.name, portraitOf(f.visitor));
        widgets::place(image.object(), {0.5f, 0}, {0, -4}, {remarkPortrait, remarkPortrait});
    }
    auto& words = remark.addChild("Words");
    widgets::place(words, {0.5f, 1}, {remarkPortrait * 0.5f, -remarkTop},
                   {remarkWidth - remarkPortrait - 24, remarkHeight});
    auto& said = widgets::addLabel(words, "Text", "", t.body);
    said.style.align = engine::text::HAlign::Left;
    said.vertical = engine::text::VAlign::Top;
    said.style.lineSpacing = 1.08f;
    widgets::stretch(said.object(), 40, 34, 40, 26 + 50 + 4);
    auto& who = widgets::addLabel(words, "Name", "", t.heading);
    who.color = t.rose.shade;
    who.style.align = engine::text::HAlign::Left;
    auto& wr = widgets::stretch(who.object(), 40, 0, 40, 26);
    wr.anchorMin.y = 1;
    wr.sizeDelta.y = 50;
    wr.anchoredPosition.y = -26 - 25;
    remark.setActive(false);
    manager.repica = remark;

    // 5: the award: a card with the gift's picture, what it is, and a thank-you that ends the talk.
    auto& award = dialogue.addChild("Award");
    widgets::stretch(award, 0, 0, 0, 0);
    auto card = widgets::panel(award, {.onClose = [self] {
                                   if (auto* m = self.tryGet()) m->Close();
                               }});
    card.root->name = "Card";
    widgets::place(*card.root, {0.5f, 0.5f}, {0, 0}, {760, 820});
    auto& content = *card.content;
    auto& frame = content.addChild("Frame");
    widgets::place(frame, {0.5f, 1}, {0, -10}, {480, 360});
    auto& picture = frame.addChild("Picture").add<ui::Image>();
    picture.preserveAspect = true;
    picture.takesTouches = false;
    widgets::stretch(picture.object(), 0, 0, 0, 0);
    auto& caption = widgets::addLabel(content, "Caption", "", t.heading);
    auto& cr = widgets::stretch(caption.object(), 0, 0, 0, 0);
    cr.anchorMax.y = 0;
    cr.sizeDelta.y = 120;
    cr.anchoredPosition.y = t.pillHeight + t.gap + 60;
    widgets::fitWithin(caption);
    std::string thanks;
    try {
        thanks = PoolObject::localizedText.Text("TalkAwardTake");
    } catch (const std::exception&) {
    }
    auto take = widgets::pillButton(content, {.text = thanks, .minWidth = 320, .onClick = [self] {
                                                  if (auto* m = self.tryGet()) m->Close();
                                              }});
    take.root->name = "Take";
    widgets::place(*take.root, {0.5f, 0}, {0, 0}, {take.rect->sizeDelta.x, t.pillHeight});
    award.setActive(false);
    manager.itemAword = picture;
    manager.awordText = caption;
    manager.items = awardPictures();
    return self;
}

} // namespace scenes
