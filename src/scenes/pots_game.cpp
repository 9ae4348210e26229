// The pots game. World: root (fitted to the screen) → shed backdrop, plan board, pot with its
// pictures and sparkles, tools. Canvas: the exit, the level line, the help and the shared payout
// panel with the pot's own parts in it.
//
// The success panel's children, which the pot addresses by index:
//   0 the body: 0 glow, 1 ground shadow, 2 glints, 3 prize button, 4 payout buttons, 5 end-of-list message
//   1 to 3 the pot after a won level 0, 1 and 2, each with its message
//   4 the prize's picture and its words, 5 the confetti, 6 the end-of-list picture
// They stand inside the shared payout panel, whose words make way for theirs.

#include "scenes/pots_game.h"

#include "engine/animation/animation.h"
#include "engine/app/host.h"
#include "engine/audio/audio_source.h"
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
#include "minigames/play_view_fit.h"
#include "minigames/pots/button_next_level.h"
#include "minigames/pots/gorshock.h"
#include "minigames/pots/item_for_gorshock_game.h"
#include "minigames/pots/item_logic.h"
#include "minigames/pots/part_manager.h"
#include "minigames/pots/pots_rules.h"
#include "minigames/pots/tablo.h"
#include "minigames/timed/money_success_game.h"
#include "platform/store.h"
#include "scenes/minigame_panels.h"
#include "scenes/minigame_world.h"
#include "services/play_add.h"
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
using shell::translate;

constexpr const char* art = "minigames/pots/";

/// The single payout and the waiting time it starts.
constexpr int potsMoney = 50;
constexpr int potsHours = 1;
/// The room the success panel's pictures take on its left.
constexpr float pictureRoom = 360;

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

/// A world picture of this game's folder.
Object& sprite(Object& parent, const std::string& name, const std::string& pic, Vec2 at, int order) {
    return addSprite(parent, name, picture(pic), at, order);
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
            auto& now = sprite(step, "Now", "next_ring", {0, 0.55f}, boardOrder + 1);
            // The next step's ring breathes, so that the eye finds it.
            now.add<engine::anim::Animation>().add(breathe(1.4f, 0.92f, 1.08f));
            now.setActive(false);
            auto& icon = sprite(step, "Icon", toolPicture(steps[k]), {0, 0}, boardOrder + 2);
            icon.localScale = {0.62f, 0.62f, 1};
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
    auto& bloom = pot.add<engine::audio::AudioSource>();
    bloom.setSound("sfx/pots_bloom");
    gorshock.bloom = bloom;

    auto& glow = sprite(pot, "Drop Glow", "drop_glow", {0, 1.6f}, potOrder - 1);
    glow.setActive(false);
    gorshock.dropGlow = glow;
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
            widgets::addPicture(row, std::to_string(i), picture(mark), {0, 0.5f}, {i * 84.0f + 40, 0},
                                {80, 80});
        }
        row.setActive(false);
    }
    return line;
}

/// Words on the right of the success panel, above its buttons.
engine::ui::Label& words(Object& parent, const std::string& key) {
    const auto& t = widgets::theme();
    auto& label = widgets::addLabel(parent, "Text", " ", t.heading);
    widgets::stretch(label.object(), pictureRoom, t.pillHeight + t.gap * 3, 10, 10);
    translate(label, key);
    widgets::fitWithin(label);
    return label;
}

/// A picture on the left of the success panel, above its buttons.
engine::ui::Image& panelPicture(Object& parent, const std::string& sprite) {
    const auto& t = widgets::theme();
    auto& img = widgets::addImage(parent, "Picture", sprite);
    img.takesTouches = false;
    img.preserveAspect = true;
    auto& r = widgets::stretch(img.object(), 0, t.pillHeight + t.gap * 2, 0, -40);
    r.anchorMax.x = 0;
    r.sizeDelta.x = pictureRoom - 30;
    r.anchoredPosition.x = r.sizeDelta.x * 0.5f;
    return img;
}

Object& holder(Object& parent, const std::string& name) {
    auto& o = parent.addChild(name);
    widgets::stretch(o, 0, 0, 0, 0);
    return o;
}

/// Moves a payout button out of the panel's row into `into`, along its bottom.
void standAlone(const widgets::PillButton& pill, Object& into) {
    pill.root->setParent(&into, false);
    widgets::place(*pill.root, {0.5f, 0}, {0, widgets::theme().pillHeight * 0.5f + 12}, pill.rect->sizeDelta);
}

/// The pot's own parts of the success panel, in the order it addresses them (see the top of this
/// file), inside the shared payout panel.
Object& buildPanelParts(const PayoutPanel& panel, SwitchZone& zone, itemForGorshockGame& prizes) {
    Object& content = *panel.content;
    auto& parts = holder(content, "Pots");
    parts.setSiblingIndex(0);
    // The shared words make way for each stage's own.
    if (auto* t = panel.text.tryGet()) t->object().setActive(false);

    Ref<SwitchZone> zoneRef(zone);
    Ref<itemForGorshockGame> prizesRef(prizes);

    auto& body = holder(parts, "Body");
    auto& glow = widgets::addImage(body, "Glow", picture("glow"));
    glow.takesTouches = false;
    widgets::place(glow.object(), {0, 0.5f}, {(pictureRoom - 30) * 0.5f - 190, 50}, {380, 380});
    auto& ground = widgets::addImage(body, "Ground", picture("ground"));
    ground.takesTouches = false;
    widgets::place(ground.object(), {0, 0},
                   {(pictureRoom - 30) * 0.5f - 150, widgets::theme().pillHeight + 30}, {300, 50});
    auto& glints = holder(body, "Glints");
    for (auto [x, y, size] :
         {std::tuple{40.0f, -60.0f, 56.0f}, {pictureRoom - 60, -20.0f, 40.0f}, {70.0f, -300.0f, 36.0f}}) {
        auto& g = widgets::addImage(glints, "Glint", picture("spark"));
        g.takesTouches = false;
        widgets::place(g.object(), {0, 1}, {x, y}, {size, size});
    }
    // The prize level's buttons pay 25 and close the round, then give the prize or go home.
    auto closeRound = [&panel](Object& into, const char* textKey, std::function<void()> then) {
        standAlone(addPayoutButton(panel, {.textKey = textKey,
                                           .amount = "25",
                                           .onPay =
                                               [then](MoneySuccessGame& m) {
                                                   m.MoneyAddx2FREE(25);
                                                   ButtonNextLevel::NextLevelLast();
                                                   then();
                                               }}),
                   into);
    };
    auto& prize = holder(body, "Prize");
    closeRound(prize, "PotsTakePrize", [prizesRef] {
        if (auto* p = prizesRef.tryGet()) p->AddItemInInventar();
    });
    prize.setActive(false);
    panel.buttons->setParent(&body, false);
    panel.buttons->setActive(false);
    auto& end = holder(body, "All Given");
    closeRound(end, "PotsTakeThanks", [zoneRef] {
        if (auto* z = zoneRef.tryGet()) z->CameraMove(-1);
    });
    words(end, "PotsAllGiven");
    end.setActive(false);
    body.setActive(false);

    const char* messages[] = {"PotsWon1", "PotsWon2", "PotsWon3"};
    // Each level's last step, as the player has just made it.
    const char* wonPictures[] = {"pot_a5", "pot_b4", "pot_c5"};
    for (int level = 0; level < pots::toolLevels; ++level) {
        auto& won = holder(parts, "Won " + std::to_string(level + 1));
        panelPicture(won, picture(wonPictures[level]));
        words(won, messages[level]);
        won.setActive(false);
    }

    auto& gift = holder(parts, "Prize Picture");
    auto& giftImage = panelPicture(gift, picture("pot_grown3"));
    words(gift, "PotsPrize");
    if (auto id = pots::prizeAt(engine::host().store().getInt("GorshocCountitem", 1))) {
        const items::Item* item = items::ItemTables::shared().item(*id);
        if (item && !item->picture.empty())
            giftImage.setSprite(engine::render::assets().sprite(item->picture));
    }
    gift.setActive(false);

    auto& confetti = widgets::addImage(parts, "Confetti", picture("confetti"));
    confetti.takesTouches = false;
    widgets::place(confetti.object(), {0.5f, 1}, {0, 120}, {1100, 130});

    auto& last = holder(parts, "All Given Picture");
    panelPicture(last, picture("pot_grown3"));
    last.setActive(false);
    return parts;
}

} // namespace

void buildPotsGame(engine::Scene& scene) {
    // The world: the plan board starts before the pot, so that the pot reads a level it has checked.
    auto& root = scene.create("Pots Game");
    root.localPosition = {0, -100, 0};
    root.add<PlayViewFit>();
    sprite(root, "Shed", "shed", {0, 0}, backdropOrder);
    Tablo& tablo = buildBoard(root);
    Gorshock& pot = buildPot(root);
    pot.tablo = tablo;
    buildTools(root);
    auto& prizes = scene.create("Prizes").add<itemForGorshockGame>();

    // The canvas, with the way back: the jump menu's move to the location the game was opened from.
    auto& canvasObject = scene.create("Pots Canvas");
    canvasObject.add<engine::ui::Canvas>().order = engine::ui::Canvas::panelOrder;
    auto& zone = canvasObject.add<SwitchZone>();
    Ref<SwitchZone> zoneRef(zone);
    auto leave = [zoneRef] {
        if (auto* z = zoneRef.tryGet()) z->CameraMove(-1);
    };
    auto exit = buildExitButton(canvasObject, {.onLeave = leave});
    Object& line = buildLevelLine(canvasObject);
    auto help = buildHelpButton(canvasObject, {.name = "PotsHelp",
                                               .titleKey = "PotsHelpTitle",
                                               .steps = {{picture("help_board"), "PotsHelpBoard"},
                                                         {picture("help_drag"), "PotsHelpDrag"},
                                                         {picture("help_back"), "PotsHelpBack"}}});

    auto panel = buildPayoutPanel(canvasObject, {.nameGame = "GorshockGame",
                                                 .money = potsMoney,
                                                 .hours = potsHours,
                                                 .kind = PlayAdd::potsKind,
                                                 .exit = exit.holder,
                                                 .titleKey = "PotsWellDone",
                                                 .onSingle = [zoneRef](MoneySuccessGame& m) {
                                                     m.MoneyAddx1();
                                                     ButtonNextLevel::NextLevel();
                                                     if (auto* z = zoneRef.tryGet()) z->CameraMove(-1);
                                                 }});
    Object& parts = buildPanelParts(panel, zone, prizes);
    // The help draws over the panel.
    help.panel->setAsLastSibling();

    pot.questButton = help.button;
    pot.OutBut = exit.holder;
    pot.succeedLine = line;
    pot.succeedPanel = parts;
    pot.Image = panel.root;
}

} // namespace scenes
