// The pots game. World: root (fitted to the screen) → shed backdrop, plan board, pot with its
// pictures and sparkles, tools. Canvas: exit, hint, level line, the shade and the success panel.
//
// The success panel's children, which the pot addresses by index:
//   0 the body: 0 sheet, 1 title, 2 glow, 3 prize button, 4 payout buttons, 5 end-of-list message
//   1 to 3 the pot after a won level 0, 1 and 2, each with its message
//   4 the prize's picture and name, 5 the confetti, 6 the end-of-list picture

#include "scenes/pots_game.h"

#include "engine/animation/animation.h"
#include "engine/app/host.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "items/item_tables.h"
#include "minigames/pots/button_next_level.h"
#include "minigames/pots/fit_view.h"
#include "minigames/pots/gorshock.h"
#include "minigames/pots/item_for_gorshock_game.h"
#include "minigames/pots/item_logic.h"
#include "minigames/pots/part_manager.h"
#include "minigames/pots/pots_rules.h"
#include "minigames/pots/tablo.h"
#include "platform/store.h"
#include "shell/localized_text.h"
#include "shell/switch_zone.h"
#include "widgets/kit.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

constexpr const char* art = "minigames/pots/";

std::string picture(const std::string& name) { return art + name; }

/// A tool: its object's name (the word the plans use), its picture and where it stands.
struct ToolSpot {
    std::string_view name;
    const char* picture;
    Vec2 at;
};

/// Bench top and shelves of the backdrop, in world units from the play area's centre.
constexpr float benchTop = -3.1f;
constexpr float shelfTop = 0.45f;

const std::array<ToolSpot, 10> toolSpots{{
    {"разрыхлитель", "tool_cultivator", {-8.3f, shelfTop}},
    {"семена", "tool_seeds", {-5.9f, shelfTop}},
    {"лейка", "tool_can", {-8.45f, benchTop}},
    {"удобрение", "tool_food", {-6.35f, benchTop}},
    {"камушки", "tool_pebbles", {-4.3f, benchTop}},
    {"ножницы", "tool_shears", {5.9f, shelfTop}},
    {"куркума", "tool_turmeric", {8.3f, shelfTop}},
    {"земля", "tool_soil", {4.3f, benchTop}},
    {"от жуков", "tool_spray", {6.35f, benchTop}},
    {"удаление сорняков", "tool_weeder", {8.45f, benchTop}},
}};

const char* toolPicture(std::string_view name) {
    for (const auto& t : toolSpots)
        if (t.name == name) return t.picture;
    return "";
}

/// Sorting orders in the world.
constexpr int backdropOrder = -20;
constexpr int boardOrder = -10;
constexpr int potOrder = 0;
constexpr int toolOrder = 10;
constexpr int sparkOrder = 30;

Object& sprite(Object& parent, const std::string& name, const std::string& pic, Vec2 at, int order) {
    auto& o = parent.addChild(name);
    o.localPosition = {at.x, at.y, 0};
    o.add<engine::render::SpriteRenderer>(picture(pic)).sortingOrder = order;
    return o;
}

void translate(engine::ui::Label& label, const std::string& key) {
    label.object().add<shell::LocalizedText>().key = key;
}

engine::ui::Label& text(Object& parent, const std::string& name, const std::string& key,
                        const engine::text::Style& style, Vec2 anchor, Vec2 offset, Vec2 size) {
    auto& label = widgets::addLabel(parent, name, " ", style);
    widgets::place(label.object(), anchor, offset, size);
    translate(label, key);
    widgets::fitWithin(label);
    return label;
}

engine::ui::Image& image(Object& parent, const std::string& name, const std::string& pic, Vec2 anchor,
                         Vec2 offset, Vec2 size) {
    auto& img = widgets::addImage(parent, name, pic);
    img.takesTouches = false;
    img.preserveAspect = true;
    widgets::place(img.object(), anchor, offset, size);
    return img;
}

// ---- the world ------------------------------------------------------------------------------------

/// The plan board: one board per tool level, each showing its tools in order with an arrow between.
Tablo& buildBoard(Object& root) {
    auto& board = sprite(root, "Board", "board", {0, 3.05f}, boardOrder);
    auto& tablo = board.add<Tablo>();
    Ref<Object> boards[pots::toolLevels];
    for (int level = 0; level < pots::toolLevels; ++level) {
        auto& plan = board.addChild("plan" + std::to_string(level + 1));
        auto steps = pots::planOf(level);
        float gap = 1.45f;
        float first = -gap * (static_cast<float>(steps.size()) - 1) / 2;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            float x = first + gap * static_cast<float>(k);
            auto& step = plan.addChild(std::to_string(k + 1));
            step.localPosition = {x, -0.55f, 0};
            auto& icon = sprite(step, "Icon", toolPicture(steps[k]), {0, 0}, boardOrder + 1);
            icon.localScale = {0.62f, 0.62f, 1};
            sprite(step, "Number", "step_" + std::to_string(k + 1), {-0.45f, 1.05f}, boardOrder + 2);
            auto& tick = sprite(step, "Tick", "tick", {0.38f, 0.3f}, boardOrder + 3);
            tick.setActive(false);
            if (k + 1 < steps.size())
                sprite(plan, "Arrow " + std::to_string(k + 1), "arrow", {x + gap / 2, 0.05f}, boardOrder + 1);
        }
        plan.setActive(false);
        boards[level] = plan;
    }
    tablo.plan1 = boards[0];
    tablo.plan2 = boards[1];
    tablo.plan3 = boards[2];
    return tablo;
}

/// The pot on the bench: the trigger the tools are dropped on, the pictures of every stage, the
/// sparkles of a right step and the clips of a right and a wrong tool.
Gorshock& buildPot(Object& root) {
    auto& pot = root.addChild("Pot");
    pot.localPosition = {0, benchTop, 1};
    auto& area = pot.add<engine::BoxCollider>();
    area.isTrigger = true;
    area.size = {2.9f, 3.4f};
    area.offset = {0, 1.7f};
    auto& gorshock = pot.add<Gorshock>();

    auto& pictures = pot.addChild("Pictures");
    sprite(pictures, "Empty", "pot_empty", {0, 0}, potOrder);
    auto stage = [&](const std::string& name) {
        auto& o = sprite(pictures, name, name, {0, 0}, potOrder + 1);
        o.setActive(false);
        return Ref<Object>(o);
    };
    for (int i = 1; i <= 5; ++i) gorshock.spritsInGorshock1.push_back(stage("pot_a" + std::to_string(i)));
    for (int i = 1; i <= 4; ++i) gorshock.spritsInGorshock2.push_back(stage("pot_b" + std::to_string(i)));
    for (int i = 1; i <= 5; ++i) gorshock.spritsInGorshock3.push_back(stage("pot_c" + std::to_string(i)));
    for (int i = 1; i <= 3; ++i) gorshock.spritsInGorshock.push_back(stage("pot_grown" + std::to_string(i)));

    auto& clips = pot.add<engine::anim::Animation>();
    clips.playOnEnable = false;
    using engine::anim::Key;
    using engine::anim::Property;
    engine::anim::Clip grow("Grow");
    grow.length(0.45f);
    for (auto [t, sx, sy] :
         {std::tuple{0.0f, 1.0f, 1.0f}, {0.1f, 1.1f, 0.88f}, {0.25f, 0.95f, 1.08f}, {0.45f, 1.0f, 1.0f}}) {
        grow.key("Pictures", Property::ScaleX, Key{t, sx, {}, true, true});
        grow.key("Pictures", Property::ScaleY, Key{t, sy, {}, true, true});
    }
    clips.add(grow);
    engine::anim::Clip wrong("Wrong");
    wrong.length(0.4f);
    for (auto [t, r] : {std::pair{0.0f, 0.0f}, {0.08f, 5.0f}, {0.18f, -4.0f}, {0.28f, 2.0f}, {0.4f, 0.0f}})
        wrong.key("Pictures", Property::Rotation, Key{t, r, {}, true, true});
    clips.add(wrong);

    // The sparkles stand in a ring about the plant, glints and leaves in turn.
    auto& sparks = root.addChild("Sparkles");
    auto& manager = sparks.add<PartManager>();
    constexpr int count = 12;
    for (int i = 0; i < count; ++i) {
        float a = 3.14159265f * (0.1f + 0.8f * static_cast<float>(i) / (count - 1));
        float r = i % 2 ? 2.1f : 1.75f;
        Vec2 at{std::cos(a) * r * 1.05f, benchTop + 1.9f + std::sin(a) * r};
        auto& part = sprite(sparks, std::to_string(i + 1), i % 3 == 1 ? "leaf_bit" : "spark", at, sparkOrder);
        part.localRotation = static_cast<float>((i * 47) % 60 - 30);
        part.add<GorshockParts>();
        part.setActive(false);
        manager.part.push_back(part);
    }
    return gorshock;
}

void buildTools(Object& root) {
    auto& tools = root.addChild("Tools");
    for (const auto& spot : toolSpots) {
        auto& tool = sprite(tools, std::string(spot.name), spot.picture, spot.at, toolOrder);
        auto& shape = tool.add<engine::PolygonCollider>();
        engine::Vec4 b = tool.get<engine::render::SpriteRenderer>().localBounds();
        if (b.z - b.x <= 0) b = {-0.7f, 0, 0.7f, 1.4f};
        shape.points = {{b.x, b.y}, {b.z, b.y}, {b.z, b.w}, {b.x, b.w}};
        tool.add<ItemLogic>();
        tool.add<widgets::SoundOnPress>();
    }
}

// ---- the canvas -----------------------------------------------------------------------------------

struct Payouts {
    std::function<void()> single, doubled, prize, endOfList;
};

/// The level line along the bottom: child L shows level L as the one under way.
Object& buildLevelLine(Object& canvas) {
    auto& line = canvas.addChild("Levels");
    widgets::place(line, {0.5f, 0}, {0, 66}, {4 * 84.0f, 84});
    for (int level = 0; level <= pots::prizeLevel; ++level) {
        auto& row = line.addChild(std::to_string(level));
        widgets::stretch(row, 0, 0, 0, 0);
        for (int i = 0; i <= pots::prizeLevel; ++i) {
            const char* mark = i < level ? "level_done" : i == level ? "level_now" : "level_next";
            if (i == pots::prizeLevel) mark = i == level ? "level_prize_now" : "level_prize";
            image(row, std::to_string(i), picture(mark), {0, 0.5f}, {i * 84.0f, 0}, {80, 80});
        }
        row.setActive(false);
    }
    return line;
}

Object& buildHelp(Object& canvas) {
    const auto& t = widgets::theme();
    auto& veil = canvas.addChild("Help");
    widgets::stretch(veil, 0, 0, 0, 0);
    auto& shade = veil.add<engine::ui::Image>();
    shade.color = {t.ink.r, t.ink.g, t.ink.b, 0.45f};
    Ref<Object> self(veil);
    auto sheet = widgets::panel(veil, {.title = " ",
                                       .onClose =
                                           [self] {
                                               if (auto* v = self.tryGet()) v->setActive(false);
                                           },
                                       .sprig = true});
    widgets::place(*sheet.root, {0.5f, 0.5f}, {0, 0}, {1240, 820});
    translate(*sheet.title, "PotsHelpTitle");
    image(*sheet.content, "Picture", picture("help"), {0.5f, 1}, {0, -4}, {1100, 450});
    auto& words = widgets::addLabel(*sheet.content, "Text", " ", t.body);
    widgets::stretch(words.object(), 20, 0, 20, 470);
    translate(words, "PotsHelpText");
    veil.setActive(false);
    return veil;
}

widgets::PillButton pill(Object& parent, const std::string& name, const std::string& key,
                         widgets::PillLook look, Vec2 offset, float width, std::function<void()> onClick) {
    auto p = widgets::pillButton(
        parent,
        {.text = " ", .look = look, .icon = "ui/coin", .width = width, .onClick = std::move(onClick)});
    p.root->name = name;
    widgets::place(*p.root, {0.5f, 0}, offset, p.rect->sizeDelta);
    translate(*p.label, key);
    widgets::fitWithin(*p.label);
    return p;
}

/// The success panel (its children in the order at the top of this file).
Object& buildSuccess(Object& canvas, Object& backdrop, const Payouts& pay) {
    const auto& t = widgets::theme();
    auto& panel = canvas.addChild("Success");
    widgets::place(panel, {0.5f, 0.5f}, {0, 0}, {1280, 800});

    // 0: the body
    auto& body = panel.addChild("Body");
    widgets::stretch(body, 0, 0, 0, 0);
    auto sheet = widgets::panel(body, {.closable = false, .sprig = true});
    sheet.root->name = "Sheet";
    text(body, "Title", "PotsWellDone", t.title, {0.5f, 1}, {0, -70}, {900, 90});
    auto& glow = image(body, "Glow", picture("glow"), {0, 0.5f}, {50, -10}, {520, 520});
    glow.object().localScale = {1, 1, 1};

    // One press pays once: the first press of any of them turns them all off.
    auto buttons = std::make_shared<std::vector<Ref<engine::ui::Button>>>();
    auto once = [buttons](std::function<void()> then) {
        return [buttons, then] {
            for (auto& b : *buttons)
                if (auto* button = b.tryGet()) button->interactable = false;
            if (then) then();
        };
    };
    Vec2 right{250, 0};
    auto& prize = body.addChild("Prize");
    widgets::stretch(prize, 0, 0, 0, 0);
    buttons->push_back(
        pill(prize, "Take", "PotsTakePrize", widgets::PillLook::Gold, {right.x, 90}, 520, once(pay.prize))
            .button);
    prize.setActive(false);

    auto& payouts = body.addChild("Payouts");
    widgets::stretch(payouts, 0, 0, 0, 0);
    buttons->push_back(pill(payouts, "Double", "PotsTakeDouble", widgets::PillLook::Gold, {right.x, 200}, 520,
                            once(pay.doubled))
                           .button);
    buttons->push_back(pill(payouts, "Single", "PotsTakeSingle", widgets::PillLook::Paper, {right.x, 80}, 420,
                            once(pay.single))
                           .button);
    payouts.setActive(false);

    auto& end = body.addChild("All Given");
    widgets::stretch(end, 0, 0, 0, 0);
    auto& endText = widgets::addLabel(end, "Text", " ", t.body);
    widgets::place(endText.object(), {0.5f, 0.5f}, {right.x, 40}, {600, 300});
    translate(endText, "PotsAllGiven");
    buttons->push_back(pill(end, "Thanks", "PotsTakeThanks", widgets::PillLook::Gold, {right.x, 90}, 520,
                            once(pay.endOfList))
                           .button);
    end.setActive(false);

    // 1 to 3: the pot after each won level, and what it means
    const char* messages[] = {"PotsWon1", "PotsWon2", "PotsWon3"};
    for (int level = 0; level < pots::toolLevels; ++level) {
        auto& won = panel.addChild("Won " + std::to_string(level + 1));
        widgets::stretch(won, 0, 0, 0, 0);
        image(won, "Picture", picture("pot_grown" + std::to_string(level + 1)), {0, 0.5f}, {110, -20},
              {400, 500});
        auto& words = widgets::addLabel(won, "Text", " ", t.heading);
        widgets::place(words.object(), {0.5f, 0.5f}, {right.x, 120}, {640, 200});
        translate(words, messages[level]);
        won.setActive(false);
    }

    // 4: the prize waiting at level 3
    auto& gift = panel.addChild("Prize Picture");
    widgets::stretch(gift, 0, 0, 0, 0);
    auto& giftImage = image(gift, "Picture", picture("pot_grown3"), {0, 0.5f}, {110, -20}, {400, 500});
    auto& giftText = widgets::addLabel(gift, "Text", " ", t.heading);
    widgets::place(giftText.object(), {0.5f, 0.5f}, {right.x, 130}, {640, 220});
    translate(giftText, "PotsPrize");
    if (auto id = pots::prizeAt(engine::host().store().getInt("GorshocCountitem", 1))) {
        const items::Item* item = items::ItemTables::shared().item(*id);
        if (item && !item->picture.empty())
            giftImage.setSprite(engine::render::assets().sprite(item->picture));
    }
    gift.setActive(false);

    // 5: confetti over the pictures, 6: the end of the list
    auto& confetti = image(panel, "Confetti", picture("confetti"), {0.5f, 1}, {0, 30}, {1200, 260});
    (void)confetti;
    auto& last = panel.addChild("All Given Picture");
    widgets::stretch(last, 0, 0, 0, 0);
    image(last, "Picture", picture("pot_grown3"), {0, 0.5f}, {110, -20}, {400, 500});
    last.setActive(false);

    (void)backdrop;
    panel.localScale = {0, 0, 0};
    panel.setActive(false);
    return panel;
}

} // namespace

void buildPotsGame(engine::Scene& scene) {
    // The world: the plan board starts before the pot, so that the pot reads a level it has checked.
    auto& root = scene.create("Pots Game");
    root.localPosition = {0, -100, 0};
    root.add<FitView>();
    sprite(root, "Shed", "shed", {0, 0}, backdropOrder);
    Tablo& tablo = buildBoard(root);
    Gorshock& pot = buildPot(root);
    pot.tablo = tablo;
    buildTools(root);
    auto& prizes = scene.create("Prizes").add<itemForGorshockGame>();

    // The canvas, with the way back: the jump menu's move to the location the game was opened from.
    const auto& t = widgets::theme();
    auto& canvasObject = scene.create("Pots Canvas");
    canvasObject.add<engine::ui::Canvas>().order = engine::ui::Canvas::panelOrder;
    auto& zone = canvasObject.add<SwitchZone>();
    Ref<SwitchZone> zoneRef(zone);
    auto leave = [zoneRef] {
        if (auto* z = zoneRef.tryGet()) z->CameraMove(-1);
    };

    auto exit = widgets::roundButton(canvasObject, {.icon = "ui/icon_back", .onClick = leave});
    exit.root->name = "Exit";
    widgets::place(*exit.root, {0, 1}, {t.gap * 2, -t.gap * 2}, {t.roundButtonSize, t.roundButtonSize});

    Object& help = buildHelp(canvasObject);
    Ref<Object> helpRef(help);
    auto hint = widgets::roundButton(canvasObject, {.icon = picture("icon_hint"), .onClick = [helpRef] {
                                                        if (auto* h = helpRef.tryGet()) h->setActive(true);
                                                    }});
    hint.root->name = "Hint";
    widgets::place(*hint.root, {1, 1}, {-t.gap * 2, -t.gap * 2}, {t.roundButtonSize, t.roundButtonSize});
    help.setAsLastSibling();

    Object& line = buildLevelLine(canvasObject);

    auto& backdrop = canvasObject.addChild("Shade");
    widgets::stretch(backdrop, 0, 0, 0, 0);
    backdrop.add<engine::ui::Image>().color = {0, 0, 0, 0};
    backdrop.setActive(false);

    Ref<itemForGorshockGame> prizesRef(prizes);
    Payouts pay;
    pay.single = [leave] {
        auto& s = engine::host().store();
        s.setInt("Money", s.getInt("Money", 0) + 50);
        ButtonNextLevel::NextLevel();
        leave();
    };
    pay.doubled = [leave] {
        auto& s = engine::host().store();
        s.setInt("Money", s.getInt("Money", 0) + 100);
        ButtonNextLevel::NextLevel();
        leave();
    };
    pay.prize = [prizesRef] {
        auto& s = engine::host().store();
        s.setInt("Money", s.getInt("Money", 0) + 25);
        if (auto* p = prizesRef.tryGet()) p->AddItemInInventar();
        ButtonNextLevel::NextLevelLast();
    };
    pay.endOfList = [leave] {
        auto& s = engine::host().store();
        s.setInt("Money", s.getInt("Money", 0) + 25);
        ButtonNextLevel::NextLevelLast();
        leave();
    };
    Object& success = buildSuccess(canvasObject, backdrop, pay);

    pot.questButton = hint.root;
    pot.OutBut = exit.root;
    pot.succeedLine = line;
    pot.succeedPanel = success;
    pot.Image = backdrop;
}

} // namespace scenes
