// The blender game. World: root (fitted to the screen) → the café's back counter, the blender jar with
// its liquids, berries, blades, swirl and start button, the base liquids, the berry bowls, the bin,
// the recipe card, the balance bar with its marker, and the five cups that count the drinks down.
// Canvas: exit, help, the between-drinks panel and the payout panel.
//
// The card's controls, switched on and off together: 0 to 2 milk, yogurt and ice, 3 to 9 the berry
// bowls, 10 and 11 the honey and the sugar on the shelf (only looked at), 12 matcha, 13 the bin.

#include "scenes/blender_game.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect.h"
#include "minigames/blender/blender_animation.h"
#include "minigames/blender/blender_logic.h"
#include "minigames/blender/blender_rules.h"
#include "minigames/blender/recipe_blender.h"
#include "minigames/blender/yogurt_rating.h"
#include "minigames/play_view_fit.h"
#include "minigames/pots/item_logic.h"
#include "minigames/result_pop.h"
#include "minigames/timed/money_success_game.h"
#include "scenes/minigame_panels.h"
#include "scenes/minigame_world.h"
#include "services/play_add.h"
#include "shell/localized_text.h"
#include "shell/switch_zone.h"
#include "widgets/kit.h"

#include <algorithm>
#include <array>
#include <string>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
using engine::anim::Key;
using engine::anim::Property;
using shell::say;
using shell::translate;

// Asset keys here are this folder plus a bare name: picture("jar") gives "minigames/blender/jar".
// Shared pictures such as "ui/coin" and the sound clips are named by their full key instead and
// must not pass through picture().
constexpr const char* art = "minigames/blender/";
std::string picture(const std::string& name) { return art + name; }

/// The play's waiting time; its coins are the drinks' own.
constexpr int blenderHours = 4;
/// What the payout buttons are laid out for, before the play's total is known.
constexpr int widestMoney = 100;

// Where things stand, in world units from the play area's centre
constexpr float counterTop = -2.3f;
constexpr float bowlsY = -3.95f;
constexpr float shelfTop = 0.75f;
// The jar stands on the counter, at root's own coordinates. rattle() and rest() key the jar's x
// from this same value, so the blender has to be moved here; a jar placed elsewhere would jump
// back to this x as soon as either clip played.
constexpr Vec2 jarAt{-3, counterTop};
constexpr Vec2 cardAt{6.0f, -0.35f};
constexpr float barY = 3.7f;

// Sorting orders in the world
constexpr int backdropOrder = -20;
constexpr int cardOrder = -8;
constexpr int shelfOrder = -6;
// Offsets from here build the jar's layers: back wall -2, base liquids 0, matcha 1, ice 2, berries
// 3, swirl 4, blades 5. The glass follows at 6 and the start button at 8, so a new inner layer
// above 5 would no longer lie behind the glass.
constexpr int jarBackOrder = 0; ///< the jar's inside: liquids, berries, swirl
constexpr int jarOrder = 6;     ///< the glass and the base in front of them
// Higher than the start button's 8, so that a bottle, a bowl or the bin draws in front of the
// whole blender where they overlap.
constexpr int pieceOrder = 12;
constexpr int barOrder = 20;

/// A world picture of this game's folder.
Object& sprite(Object& parent, const std::string& name, const std::string& pic, Vec2 at, int order) {
    return addSprite(parent, name, picture(pic), at, order);
}

engine::audio::AudioSource& sound(Object& parent, const std::string& name, const std::string& clip) {
    auto& o = parent.addChild(name);
    // The source sits on a named child of its own, which lets one parent carry several sounds.
    // Playing on enable is switched off so that building or showing the parent makes no noise.
    auto& s = o.add<engine::audio::AudioSource>();
    s.setSound(clip);
    s.setPlayOnEnable(false);
    return s;
}

/// A touch area the size of the sprite's picture.
void pictureShape(Object& o) {
    // Needs the sprite renderer to be on the object already. The corners are read once, so a
    // picture changed later keeps the old touch area.
    auto& shape = o.add<engine::PolygonCollider>();
    engine::Vec4 b = o.get<engine::render::SpriteRenderer>().localBounds();
    // A picture without width would give an area that cannot be touched; a box 1.2 wide and 1.2
    // high, standing on the object's origin, takes its place.
    if (b.z - b.x <= 0) b = {-0.6f, 0, 0.6f, 1.2f};
    // b holds the lower left corner in x and y and the upper right one in z and w; the four points
    // run round the box anticlockwise from the lower left.
    shape.points = {{b.x, b.y}, {b.z, b.y}, {b.z, b.w}, {b.x, b.w}};
}

// A quick squash and rebound. With strength 0.06 the scale goes to 1.06 by 0.94, then to 0.97 by
// 1.036, and back to 1 by 1. Since it ends where it began, it can be played again and again
// without the object growing or shrinking.
engine::anim::Clip squash(const char* name, float strength) {
    engine::anim::Clip clip(name);
    clip.length(0.4f);
    for (auto [t, sx, sy] : {std::tuple{0.0f, 1.0f, 1.0f},
                             {0.08f, 1 + strength, 1 - strength},
                             {0.22f, 1 - strength * 0.5f, 1 + strength * 0.6f},
                             {0.4f, 1.0f, 1.0f}}) {
        clip.key("", Property::ScaleX, Key{t, sx, {}, true, true});
        clip.key("", Property::ScaleY, Key{t, sy, {}, true, true});
    }
    return clip;
}

// A shake that dies away: for 4 degrees the turn goes 4, -3.2, 1.6 and back to 0, so the object
// ends upright. The jar's refusal and the bin's emptying share it with different strengths.
engine::anim::Clip wobble(const char* name, float degrees) {
    engine::anim::Clip clip(name);
    clip.length(0.4f);
    for (auto [t, r] : {std::pair{0.0f, 0.0f},
                        {0.08f, degrees},
                        {0.18f, -degrees * 0.8f},
                        {0.28f, degrees * 0.4f},
                        {0.4f, 0.0f}})
        clip.key("", Property::Rotation, Key{t, r, {}, true, true});
    return clip;
}

/// The jar's rattle while the blades run.
engine::anim::Clip rattle() {
    engine::anim::Clip clip("Blend");
    // The first and last keys are equal, so the loop closes without a jerk. One round lasts 0.24
    // seconds and swings the jar 1.2 degrees and 0.03 units to either side of jarAt.x.
    clip.length(0.24f).loop(engine::anim::Loop::Loop);
    for (auto [t, r, x] : {std::tuple{0.0f, 0.0f, 0.0f},
                           {0.06f, 1.2f, 0.03f},
                           {0.12f, 0.0f, 0.0f},
                           {0.18f, -1.2f, -0.03f},
                           {0.24f, 0.0f, 0.0f}}) {
        clip.key("", Property::Rotation, Key{t, r, {}, true, true});
        clip.key("", Property::PositionX, Key{t, jarAt.x + x, {}, true, true});
    }
    return clip;
}

// Puts the jar straight again after the rattle. A loop may be stopped at any point of its round,
// leaving the jar tilted or shifted; this clip keys the same two properties back to 0 degrees and
// jarAt.x. A further property keyed in rattle() would need its resting value here too.
engine::anim::Clip rest() {
    engine::anim::Clip clip("Rest");
    clip.length(0.01f);
    clip.key("", Property::Rotation, Key{0, 0, {}, true, true});
    clip.key("", Property::PositionX, Key{0, jarAt.x, {}, true, true});
    return clip;
}

// ---- the world ------------------------------------------------------------------------------------

struct Jar {
    // Plain pointers to what buildJar has just made, so none of them is null. They serve only
    // while the scene is being put together: buildBlenderGame wires the parts to each other
    // through them and then lets them go.
    BlenderLogic* logic;
    BlenderAnimation* animation;
    Object* start;
};

/// The blender: its trigger, its liquids and berries, its blades and swirl, the start button.
Jar buildJar(Object& root) {
    auto& jar = root.addChild("Blender");
    jar.localPosition = {jarAt.x, jarAt.y, 1};
    // The area that counts as being over the jar: 2.6 wide and, with its centre 2.1 up, from 0.6
    // to 3.6 above the counter. As a trigger it reports what enters without pushing it away.
    auto& area = jar.add<engine::BoxCollider>();
    area.isTrigger = true;
    area.size = {2.6f, 3.0f};
    area.offset = {0, 2.1f};
    auto& logic = jar.add<BlenderLogic>();
    auto& animation = jar.add<BlenderAnimation>();
    auto& clips = jar.add<engine::anim::Animation>();
    // Pour, Refuse, Blend and Rest are answers to what the player does, so none of them may start
    // by itself when the jar appears.
    clips.playOnEnable = false;
    clips.add(squash("Pour", 0.06f));
    clips.add(wobble("Refuse", 4));
    clips.add(rattle());
    clips.add(rest());
    sound(jar, "Pour Sound", "sfx/blender_pour");
    sound(jar, "Berry Sound", "sfx/blender_plop");
    sound(jar, "Refuse Sound", "sfx/refusal");
    sound(jar, "Blend Sound", "sfx/blender_whirr");

    sprite(jar, "Back", "jar_back", {0, 0}, jarBackOrder - 2);
    // Each liquid is drawn whole at the jar's origin and starts hidden, so filling the jar means
    // switching pictures on rather than moving them. Milk and yogurt, low or tall, share one
    // layer; matcha lies over them and the ice over that.
    auto liquidPicture = [&](const char* name, const char* pic, int order) {
        auto& o = sprite(jar, name, pic, {0, 0}, jarBackOrder + order);
        o.setActive(false);
        return Ref<Object>(o);
    };
    logic._milk = liquidPicture("_milk", "in_milk", 0);
    logic._milkice = liquidPicture("_milkice", "in_milk_tall", 0);
    logic._yogurt = liquidPicture("_yogurt", "in_yogurt", 0);
    logic._yogurtice = liquidPicture("_yogurtice", "in_yogurt_tall", 0);
    logic._matcha = liquidPicture("_matcha", "in_matcha", 1);
    logic._ice = liquidPicture("_ice", "in_ice", 2);

    // The berries float on the liquid, spread across the jar.
    constexpr std::array<Vec2, blender::berryCount> berryIn{{{-0.62f, 1.55f},
                                                             {-0.2f, 1.42f},
                                                             {0.25f, 1.6f},
                                                             {0.62f, 1.45f},
                                                             {-0.42f, 1.92f},
                                                             {0.05f, 1.86f},
                                                             {0.45f, 1.95f}}};
    // Berries are numbered from 1 in their names and pictures but from 0 in the lists: berry 1
    // takes berryIn[0] and becomes _berries[0]. The bowls are made in the same order, so one index
    // means the same berry in _berries and _berriesButton.
    for (int n = 1; n <= blender::berryCount; ++n) {
        auto& b = sprite(jar, "Berry " + std::to_string(n), "berry_" + std::to_string(n),
                         berryIn[static_cast<std::size_t>(n - 1)], jarBackOrder + 3);
        b.localScale = {0.55f, 0.55f, 1};
        b.setActive(false);
        logic._berries.emplace_back(b);
    }

    // The swirl's eight frames go into the list in picture order, all hidden. They lie over the
    // berries and under the glass.
    for (int k = 0; k < 8; ++k) {
        auto& f =
            sprite(jar, "Swirl " + std::to_string(k), "swirl_" + std::to_string(k), {0, 0}, jarBackOrder + 4);
        f.setActive(false);
        animation.liquid.emplace_back(f);
    }
    for (int k = 0; k < 3; ++k) {
        auto& f = sprite(jar, "Blades " + std::to_string(k), "blades_" + std::to_string(k), {0, 0},
                         jarBackOrder + 5);
        // The first frame stays visible so that a blender at rest still shows its blades; the
        // other two wait for the animation.
        f.setActive(k == 0);
        animation.blender.emplace_back(f);
    }
    // The animation gets its own list of the contents: the six liquids first, then the berries. It
    // is filled by copying references, so this has to come after both groups are made; anything
    // added to the logic later would be missing from it.
    for (auto* o :
         {&logic._milk, &logic._milkice, &logic._yogurt, &logic._yogurtice, &logic._matcha, &logic._ice})
        animation.ingrid.push_back(*o);
    for (auto& b : logic._berries) animation.ingrid.push_back(b);
    sprite(jar, "Glass", "jar", {0, 0}, jarOrder);

    auto& start = sprite(jar, "Start", "start", {0, 0.45f}, jarOrder + 2);
    // The button begins grey and half see-through, the look of something not ready to be pressed.
    // Its press handler is added only in buildBlenderGame, because it needs the rating, which does
    // not exist yet.
    start.get<engine::render::SpriteRenderer>().color = {0.75f, 0.75f, 0.75f, 0.55f};
    start.add<engine::BoxCollider>().size = {1.3f, 0.8f};
    auto& breath = start.add<engine::anim::Animation>();
    breath.add(breathe(1.2f, 0.94f, 1.06f));
    return {&logic, &animation, &start};
}

/// The recipe card: the drink's name and four rows, each ready with every ingredient's picture.
RecipeBlender& buildCard(Object& root) {
    auto& card = sprite(root, "Card", "card", cardAt, cardOrder);
    auto& name = card.addChild("Name");
    name.localPosition = {0, 2.55f, 0};
    auto& label = name.add<engine::render::TextMesh>();
    label.style = widgets::theme().heading;
    label.style.size = 44;
    label.color = widgets::theme().ink;
    label.maxWidth = 4.2f;
    label.sortingOrder = cardOrder + 2;

    auto& rows = card.addChild("Rows");
    auto& recipe = rows.add<RecipeBlender>();
    // The recipe component sits on the parent of the rows, while the drink's name is a sibling of
    // that parent and so has to be handed over.
    recipe.nameYogurt = label;
    for (int r = 0; r < 4; ++r) {
        auto& row = rows.addChild("Row " + std::to_string(r + 1));
        // Rows step down by 1.12 from 0.9, giving heights of 0.9, -0.22, -1.34 and -2.46 on the
        // card.
        row.localPosition = {0, 0.9f - 1.12f * static_cast<float>(r), 0};
        // Ingredient numbers start at 1 and ice is the last one, so the loop includes it. All the
        // pictures of a row lie on one spot and start hidden: a row shows its ingredient by
        // switching one on. An ingredient numbered after ice would get no picture here.
        for (int n = 1; n <= blender::ice; ++n) {
            // One name serves twice, as the object's name in the row and as the end of its
            // picture's name, so a new ingredient needs an "icon_" picture that matches nameOf().
            std::string what = blender::nameOf(n);
            auto& pic = sprite(row, what, "icon_" + what, {-0.35f, 0}, cardOrder + 2);
            pic.localScale = {0.72f, 0.72f, 1};
            // The tick is a child of the picture, so it disappears along with it and shares its
            // scale: 1.45 across becomes about 1.04 in the row.
            auto& tick = sprite(pic, "Tick", "tick", {1.45f, 0}, cardOrder + 3);
            tick.setActive(false);
            pic.setActive(false);
        }
    }
    return recipe;
}

/// The balance bar above the blender and its marker; the words on how to steer show while it runs.
/// Keeps a canvas text just under a point of the world, whatever the play view's fitting, and whole
/// on the screen.
struct BelowWorldPoint : engine::Component {
    Ref<Object> point;

    // Places the text once at the start too, so that it need not wait at its provisional spot for
    // the first late update.
    void start() override { lateUpdate(); }
    void lateUpdate() override {
        auto* camera = engine::render::Camera::main();
        auto* at = point.tryGet();
        // Without a camera, or once the followed object is gone, the text keeps its last place.
        if (!camera || !at) return;
        const auto& screen = engine::screen();
        Vec2 spot = screen.windowToCanvas(camera->worldToWindow(at->position()));
        auto& r = engine::ui::Rect::of(object());
        float half = r.sizeDelta.x * 0.5f, room = screen.canvasWidth();
        // Keeps the full width on the screen. A text 900 wide on a canvas 1920 wide may centre
        // from 450 to 1470, so a point at 300 gives 450. On a canvas 800 wide no place fits and
        // the text is centred at 400; the test also matters because std::clamp must not be given a
        // lower bound above the upper one.
        float x = room > 2 * half ? std::clamp(spot.x, half, room - half) : room * 0.5f;
        // With both anchors in the lower left corner the anchored position is a plain canvas
        // coordinate, the same measure that windowToCanvas gives.
        r.anchorMin = r.anchorMax = {0, 0};
        r.anchoredPosition = {x, spot.y - r.sizeDelta.y * 0.5f};
    }
};

YogurtResca& buildBar(Object& root) {
    // One set of zones gives the bar and the marker their place and is then handed to the marker's
    // component, so the picture and the reckoning share the same centre.
    blender::BalanceBar zones;
    auto& bar = sprite(root, "Balance", "bar", {zones.centre, barY}, barOrder);
    (void)bar;
    auto& marker = sprite(root, "Marker", "marker", {zones.centre, barY}, barOrder + 2);
    // Where the words on how to steer hang: under the marker's pin.
    root.addChild("Under The Bar").localPosition = {zones.centre, barY - 0.75f, 0};
    auto& resca = marker.add<YogurtResca>();
    resca.bar = zones;
    return resca;
}

// ---- the canvas -----------------------------------------------------------------------------------

/// A drink's slot: its cup, tinted to the drink, its name and a row of stars, in a column `width` wide.
DrinkSlot drinkSlot(Object& parent, const std::string& name, float width, float cupSize, float starSize) {
    const auto& t = widgets::theme();
    auto& slot = parent.addChild(name);
    // The 110 beyond cup and stars is for the name and the gaps. With a cup of 160 and stars of 40
    // the slot is 310 high: the stars end at 204, the name starts at 210 and has 100 left.
    widgets::place(slot, {0.5f, 0.5f}, {0, 0}, {width, cupSize + starSize + 110});
    DrinkSlot out;
    auto& fill = widgets::addImage(slot, "Drink", picture("cup_fill"));
    fill.takesTouches = false;
    fill.preserveAspect = true;
    widgets::place(fill.object(), {0.5f, 1}, {0, 0}, {cupSize, cupSize});
    auto& glass = widgets::addImage(slot, "Cup", picture("cup_glass"));
    glass.takesTouches = false;
    glass.preserveAspect = true;
    widgets::place(glass.object(), {0.5f, 1}, {0, 0}, {cupSize, cupSize});
    // Only the filling is handed on for tinting; the glass, made after it and so drawn over it,
    // keeps its own colours.
    out.cup = fill;
    auto& stars = slot.addChild("Stars");
    // The cup at the top, the stars just under it, the name at the bottom.
    widgets::place(stars, {0.5f, 1}, {0, -cupSize - 4}, {starSize * 5, starSize});
    for (int k = 0; k < 5; ++k) {
        // Counting from the middle star centres the row: for stars of 40 the places are -80, -40,
        // 0, 40 and 80.
        Vec2 at{(static_cast<float>(k) - 2) * starSize, 0};
        auto& empty = widgets::addImage(stars, "Empty " + std::to_string(k + 1), picture("star_empty"));
        empty.takesTouches = false;
        widgets::place(empty.object(), {0.5f, 0.5f}, at, {starSize, starSize});
        auto& lit = widgets::addImage(stars, "Star " + std::to_string(k + 1), picture("star"));
        lit.takesTouches = false;
        widgets::place(lit.object(), {0.5f, 0.5f}, at, {starSize, starSize});
        // Only the lit star is kept. It covers an empty one at the same place, so hiding it is
        // enough to show the star as not won.
        out.stars[static_cast<std::size_t>(k)] = lit.object();
    }
    auto& words = widgets::addLabel(slot, "Name", " ", t.caption);
    widgets::stretch(words.object(), 0, 0, 0, cupSize + starSize + 10);
    widgets::fitWithin(words);
    out.name = words;
    return out;
}

/// The panel after each of the first four drinks: the drink, its stars, a word on them, its coins,
/// and the way on to the next drink.
Object& buildBetweenPanel(Object& canvas, YogurtRatingSistem& rating, YogurtMoneyController& play) {
    const auto& t = widgets::theme();
    auto& root = canvas.addChild("Next Drink");
    widgets::stretch(root, 0, 0, 0, 0);
    auto& veil = root.add<engine::ui::Image>();
    veil.color = {0, 0, 0, 0};
    // There is no closing cross: the play goes on through the button below, which calls NextPlay.
    auto sheet = widgets::panel(root, {.title = " ", .closable = false, .sprig = true});
    sheet.root->name = "Panel";
    widgets::place(*sheet.root, {0.5f, 0.5f}, {0, 0}, {860, 560});
    translate(*sheet.title, "BlenderDrinkReady");
    auto& pop = root.add<minigames::ResultPop>();
    pop.panel = sheet.root;
    pop.backdrop = veil;

    Object& content = *sheet.content;
    auto& left = content.addChild("Drink");
    auto& lr = widgets::stretch(left, 0, t.pillHeight + t.gap * 2, 0, 0);
    // stretch() spans the whole content first, so the anchor is pulled in afterwards: the drink
    // keeps the left 42 percent, and the words and coins begin at the same 0.42.
    lr.anchorMax.x = 0.42f;
    rating.transSlot = drinkSlot(left, "Slot", 320, 160, 40);
    auto& words = widgets::addLabel(content, "Rating", " ", t.heading);
    // The bottom inset clears the button and then 120 more for the coins, whose row is 100 high,
    // which leaves 20 between the two.
    auto& wr = widgets::stretch(words.object(), 0, t.pillHeight + t.gap * 2 + 120, 10, 10);
    wr.anchorMin.x = 0.42f;
    words.object().add<shell::LocalizedText>().key = "YogurtGameStar5";
    widgets::fitWithin(words);
    rating.transRating = words;

    auto& coins = content.addChild("Coins");
    auto& cr = widgets::stretch(coins, 0, t.pillHeight + t.gap * 2, 0, 0);
    cr.anchorMin = {0.42f, 0};
    cr.anchorMax = {1, 0};
    // Both vertical anchors now lie on the bottom edge, so the row no longer stretches and this
    // value is its real height.
    cr.sizeDelta.y = 100;
    cr.anchoredPosition.y = t.pillHeight + t.gap * 2 + 50;
    auto& coin = widgets::addImage(coins, "Coin", "ui/coin");
    coin.takesTouches = false;
    widgets::place(coin.object(), {0.5f, 0.5f}, {-70, 0}, {72, 72});
    auto& amount = widgets::addLabel(coins, "Amount", "+20", t.title);
    widgets::place(amount.object(), {0.5f, 0.5f}, {40, 0}, {160, 90});
    rating.transCoins = amount;

    // The button holds a reference that can run empty, so a tap after the play's controller is
    // gone does nothing.
    Ref<YogurtMoneyController> playRef(play);
    auto next = widgets::pillButton(content, {.text = say("BlenderNextDrink"), .onClick = [playRef] {
                                                  if (auto* p = playRef.tryGet()) p->NextPlay();
                                              }});
    next.root->name = "BlenderNextDrink";
    translate(*next.label, "BlenderNextDrink");
    widgets::place(*next.root, {0.5f, 0}, {0, 12}, next.rect->sizeDelta);
    root.setActive(false);
    return root;
}

/// The payout panel after the fifth drink: the five drinks with their stars and the play's total.
PayoutPanel buildFinalPanel(Object& canvas, const ExitButton& exit, YogurtRatingSistem& rating) {
    auto panel = buildPayoutPanel(canvas, {.nameGame = "YogurtGame",
                                           .money = widestMoney,
                                           .hours = blenderHours,
                                           .kind = PlayAdd::blenderKind,
                                           .exit = exit.holder,
                                           .titleKey = "BlenderAllDone",
                                           .onSingle =
                                               [](MoneySuccessGame& m) {
                                                   // The coins are paid before the game is closed and
                                                   // the view goes back. The zone is looked up on the
                                                   // payout's own object at the time of the tap;
                                                   // without one the view stays where it is.
                                                   m.MoneyAddx1();
                                                   YogurtMoneyController::OutGame();
                                                   if (auto* r = m.object().find<SwitchZone>())
                                                       r->CameraMove(-1);
                                               },
                                           .onDouble =
                                               [](MoneySuccessGame& m) {
                                                   // For the doubled payout the game is closed first
                                                   // and MoneyAddx2 follows; this handler does not
                                                   // switch the zone itself.
                                                   YogurtMoneyController::OutGame();
                                                   m.MoneyAddx2(PlayAdd::blenderKind);
                                               }});
    // The panel's usual line of text gives way to the row of drinks built next.
    if (auto* words = panel.text.tryGet()) words->object().setActive(false);
    const auto& t = widgets::theme();
    auto& row = panel.content->addChild("Drinks");
    widgets::stretch(row, 0, t.pillHeight + t.gap * 3, 0, 0);
    auto& layout = row.add<engine::ui::HorizontalLayout>();
    layout.spacing = 8;
    layout.childAlignment = engine::ui::Alignment::MiddleCenter;
    for (int k = 0; k < blender::drinksPerPlay; ++k)
        rating.finalSlots[static_cast<std::size_t>(k)] =
            drinkSlot(row, "Drink " + std::to_string(k + 1), 176, 140, 30);
    // Gives the first label found under a button, or an empty reference when the button is gone or
    // has none. The rating needs these labels because the buttons were laid out for widestMoney,
    // before the real total was known.
    auto labelOf = [](const Ref<engine::ui::Button>& b) -> Ref<engine::ui::Label> {
        auto* o = b.tryGet();
        if (!o) return {};
        for (auto* l : o->object().findAllInChildren<engine::ui::Label>(true)) return *l;
        return {};
    };
    rating.finalSingle = labelOf(panel.single);
    rating.finalDouble = labelOf(panel.doubled);
    rating.moneySuccessGame = panel.payout;
    rating.succeedPanel = panel.root;
    return panel;
}

} // namespace

void buildBlenderGame(engine::Scene& scene) {
    auto& root = scene.create("Blender Game");
    // All the world's pieces hang from this root, so the positions at the top of the file are
    // relative to it and moving the root moves the whole game together.
    root.localPosition = {0, -100, 0};
    root.add<PlayViewFit>();
    sprite(root, "Kitchen", "kitchen", {0, 0}, backdropOrder);

    Jar jar = buildJar(root);
    RecipeBlender& recipe = buildCard(root);
    // The logic and the card need each other, so both are built first and linked afterwards.
    jar.logic->recipeBlender = recipe;
    recipe.StartButton = *jar.start;

    // The base liquids on the counter, matcha on the blender's other side.
    auto& pieces = root.addChild("Pieces");
    // The order of adding is the numbering given at the top of the file, so it must not change:
    // three base liquids take 0 to 2, the seven bowls 3 to 9, honey and sugar 10 and 11, matcha 12
    // and the bin 13. That is why matcha is made after the shelf and not beside the milk.
    std::vector<Ref<Object>> controls;
    auto piece = [&](const char* name, Vec2 at) -> Object& {
        auto& o = sprite(pieces, name, name, at, pieceOrder);
        pictureShape(o);
        o.add<ItemLogic>();
        o.add<widgets::SoundOnPress>();
        return o;
    };
    controls.emplace_back(piece("milk", {-8.75f, counterTop}));
    controls.emplace_back(piece("yogurt", {-7.2f, counterTop}));
    controls.emplace_back(piece("ice", {-5.65f, counterTop}));

    // The berry bowls along the counter's ledge, lit once the drink's base is in.
    auto& bowls = root.addChild("Berries");
    for (int n = 1; n <= blender::berryCount; ++n) {
        Vec2 at{-8.7f + 1.55f * static_cast<float>(n - 1), bowlsY};
        auto& bowl = sprite(bowls, std::to_string(n), "bowl_" + std::to_string(n), at, pieceOrder);
        bowl.get<engine::render::SpriteRenderer>().color = {1, 1, 1, 0.4f};
        // A circle 1.24 across on bowls set 1.55 apart leaves 0.31 between neighbours, so one
        // touch cannot fall on two bowls.
        auto& touch = bowl.add<engine::CircleCollider>();
        touch.radius = 0.62f;
        touch.offset = {0, 0.3f};
        bowl.add<IngredientsBlenderLogic>().blender = *jar.logic;
        bowl.add<widgets::SoundOnPress>();
        jar.logic->_berriesButton.emplace_back(bowl);
        controls.emplace_back(bowl);
    }

    // The shelf: honey and sugar to look at, and the five cups of the play.
    auto& shelf = sprite(root, "Shelf", "shelf", {-7.4f, shelfTop}, shelfOrder);
    // Honey and sugar get neither a collider nor a component, which is what makes them only
    // something to look at; they still take their two places in the list.
    controls.emplace_back(sprite(shelf, "honey", "honey", {-1.6f, 0}, shelfOrder + 1));
    controls.emplace_back(sprite(shelf, "sugar", "sugar", {-0.7f, 0}, shelfOrder + 1));
    controls.emplace_back(piece("matcha", {-0.55f, counterTop}));

    auto& bin = sprite(root, "Bin", "bin", {1.35f, counterTop}, pieceOrder);
    pictureShape(bin);
    auto& trash = bin.add<TrashBlander>();
    trash.blenderLogic = *jar.logic;
    trash.recipeBlender = recipe;
    auto& binClips = bin.add<engine::anim::Animation>();
    binClips.playOnEnable = false;
    binClips.add(wobble("Empty", 8));
    sound(bin, "Bin Sound", "sfx/blender_bin");
    bin.add<widgets::SoundOnPress>();
    controls.emplace_back(bin);
    // Handed over only now that the bin, the last control, is in; one added after this line would
    // not be switched with the rest.
    recipe.ingrid = controls;

    YogurtResca& marker = buildBar(root);

    // ---- the canvas ------------------------------------------------------------------------------
    auto& canvasObject = scene.create("Blender Canvas");
    canvasObject.add<engine::ui::Canvas>().order = engine::ui::Canvas::panelOrder;
    auto& zone = canvasObject.add<SwitchZone>();
    Ref<SwitchZone> zoneRef(zone);
    // Leaving by the exit ends the play through OutGame before the view goes back, and pays
    // nothing.
    auto leave = [zoneRef] {
        YogurtMoneyController::OutGame();
        if (auto* z = zoneRef.tryGet()) z->CameraMove(-1);
    };
    auto exit = buildExitButton(canvasObject, {.onLeave = leave});
    auto help = buildHelpButton(canvasObject, {.name = "BlenderHelp",
                                               .titleKey = "BlenderHelpTitle",
                                               .steps = {{picture("help_card"), "BlenderHelpCard"},
                                                         {picture("help_pour"), "BlenderHelpPour"},
                                                         {picture("help_balance"), "BlenderHelpBalance"}}});

    // How to steer, while a drink blends.
    const auto& t = widgets::theme();
    auto& steer = widgets::addLabel(canvasObject, "Steer", " ", t.body);
    translate(steer, "BlenderSteer");
    // Only the size matters here: BelowWorldPoint sets the position and reads the 900 by 80 to
    // keep the text on the screen.
    widgets::place(steer.object(), {0, 0}, {0, 0}, {900, 80});
    if (auto* under = root.findChild("Under The Bar"))
        steer.object().add<BelowWorldPoint>().point = Ref<Object>(*under);
    steer.object().setActive(false);

    marker.hint = steer.object();

    // The rating and the play's controller live on objects of their own, outside the panels, so
    // hiding a panel does not switch them off.
    auto& rating = scene.create("Rating").add<YogurtRatingSistem>();
    rating.yogurtResca = marker;
    auto& money = scene.create("Play").add<YogurtMoneyController>();
    money.yogurtRatingSistem = rating;
    money.blenderLogic = *jar.logic;
    money.recipeBlender = recipe;
    money.blenderAnimation = *jar.animation;
    auto& press = jar.start->add<StartButtonYogurt>();
    press.blenderAnimation = *jar.animation;
    press.yogurtRatingSistem = rating;

    // The cups on the shelf count the drinks still to make.
    for (int k = 0; k < blender::drinksPerPlay; ++k) {
        // The cups are children of the shelf, from 0.35 to 2.83 across it in steps of 0.62, to the
        // right of the honey and the sugar.
        auto& cup = sprite(shelf, "Cup " + std::to_string(k + 1), "shelf_cup",
                           {0.35f + 0.62f * static_cast<float>(k), 0}, shelfOrder + 1);
        rating.coctailsFavicons[static_cast<std::size_t>(k)] = cup;
    }

    // Building the panel also fills the rating's slot, words and coins, and its button refers to
    // the controller, so both must exist by now. The rating and the controller then share this one
    // panel.
    rating.succeedPanelTransit = buildBetweenPanel(canvasObject, rating, money);
    money.transitPanel = rating.succeedPanelTransit;
    // The returned panel is not needed: the rating has already been given its root, its payout,
    // its slots and its button labels.
    buildFinalPanel(canvasObject, exit, rating);
    // The help draws over the panels.
    help.panel->setAsLastSibling();
}

} // namespace scenes
