// The transition object's children are addressed by index: 0 the veil, 1 a notice panel the reward
// flow hides, 2 the jump menu's panel. Both 1 and 2 fade away with "DaedFon".

#include "scenes/jump_menu.h"
#include "scenes/hints.h"

#include "engine/animation/animation.h"
#include "engine/render/assets.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/button.h"
#include "shell/animation_buttons.h"
#include "shell/buy_location.h"
#include "shell/closer_all_colider.h"
#include "shell/localized_text.h"
#include "shell/switch_zone.h"
#include "widgets/kit.h"

#include <array>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace anim = engine::anim;
namespace ui = engine::ui;

constexpr Vec2 cardSize{240, 300};
constexpr float cardGap = 20;
constexpr float fadeSeconds = 0.25f;

struct Place {
    const char* name; ///< also the purchase key's start for the locked ones
    const char* key;  ///< its name's text
    const char* picture;
    int target; ///< the JumpTarget
    int price;  ///< 0: always open
};

constexpr std::array<Place, 5> places{{
    {"Home", "SceneConvas/CanvasHub/Canvas/JumpMenu/Home/Text", "ui/place_home", 1, 0},
    {"Cafe", "SceneConvas/CanvasHub/Canvas/JumpMenu/Cafe/Text", "ui/place_cafe", 2, 0},
    {"Garden", "SceneConvas/CanvasHub/Canvas/JumpMenu/Gard/Text", "ui/place_garden", 3, 0},
    {"Store", "SceneConvas/CanvasHub/Canvas/JumpMenu/Store/Text", "ui/place_store", 4, 2000},
    {"Chill", "SceneConvas/CanvasHub/Canvas/JumpMenu/Chill/Text", "ui/place_tent", 5, 3000},
}};

/// "DaedFon": the object's alpha group fades from clear to gone.
anim::Clip fadeAway(Ref<ui::AlphaGroup> group) {
    auto set = [group](Object&, float v) {
        if (auto* g = group.tryGet()) g->alpha = v;
    };
    return anim::Clip("DaedFon").length(fadeSeconds).custom("", set, 1, 0);
}

anim::Animation& clipsOn(Object& o) {
    auto& clips = o.add<anim::Animation>();
    clips.playOnEnable = false;
    return clips;
}

ui::Label& translated(ui::Label& label, const char* key) {
    label.object().add<shell::LocalizedText>(key);
    return label;
}

/// A postcard of one location; the locked ones carry a BuyLocation and their lock as child 1.
Object& postcard(Object& row, const Place& p, float x, Ref<Object> panel, Ref<SwitchZone> zone,
                 Ref<BuyLocation>& purchase) {
    const auto& t = widgets::theme();
    auto& card = row.addChild(p.name);
    widgets::place(card, {0.5f, 0.5f}, {x, 0}, cardSize);
    auto& frame = card.add<ui::Image>();
    frame.setSprite(engine::render::assets().sprite("ui/card"));
    frame.type = ui::Image::Type::Sliced;
    auto& button = card.add<ui::Button>();
    widgets::givePressFeedback(button);
    const int target = p.target;
    button.onClick.add(button, [panel, zone, target] {
        if (auto* o = panel.tryGet()) o->setActive(false);
        if (auto* z = zone.tryGet()) z->CameraMove(target);
    });

    // 0: the picture and the name
    auto& face = card.addChild("Face");
    widgets::stretch(face, 0, 0, 0, 0);
    auto& well = widgets::addImage(face, "Well", "ui/card_well");
    well.takesTouches = false;
    widgets::stretch(well.object(), 16, 76, 16, 16);
    auto& picture = widgets::addImage(well.object(), "Picture", p.picture);
    picture.preserveAspect = true;
    picture.takesTouches = false;
    widgets::stretch(picture.object(), 12, 10, 12, 12);
    auto& name = widgets::addLabel(face, "Name", "", t.caption);
    widgets::place(name.object(), {0.5f, 0}, {0, 14}, {cardSize.x - 24, 60});
    name.style.wrap = false; // one line, shrunk to fit: a second one would run off the card
    widgets::fitWithin(name);
    translated(name, p.key);

    if (p.price == 0) {
        card.tag = CloserAllColider::buttonTag;
        return card;
    }
    // 1: the lock, with the buy button on it. Locked, the card's own button is off and untagged,
    // so no unlocking of the tagged buttons can open it for free.
    button.setEnabled(false);
    auto& lock = card.addChild("Lock");
    widgets::stretch(lock, 0, 0, 0, 0);
    auto& veil = widgets::addImage(lock, "Veil", "ui/card_well");
    veil.color = {t.paper.light.r, t.paper.light.g, t.paper.light.b, 0.6f};
    veil.takesTouches = false;
    widgets::stretch(veil.object(), 16, 76, 16, 16);
    auto& mark = widgets::addImage(lock, "Mark", "ui/icon_lock");
    mark.preserveAspect = true;
    mark.takesTouches = false;
    widgets::place(mark.object(), {0.5f, 1}, {0, -40}, {72, 72});
    auto& purchaseComponent = card.add<BuyLocation>();
    purchaseComponent.price = p.price;
    purchaseComponent.Store = card;
    purchaseComponent.unlockedTag = CloserAllColider::buttonTag;
    purchase = purchaseComponent;
    Ref<BuyLocation> buyer(purchaseComponent);
    auto buy = widgets::pillButton(lock, {.text = widgets::groupDigits(p.price),
                                          .icon = "ui/coin",
                                          .width = cardSize.x - 32,
                                          .onClick = [buyer] {
                                              if (auto* b = buyer.tryGet()) b->Buy();
                                          }});
    buy.label->style.wrap = false;
    buy.root->name = "Buy";
    buy.root->tag = CloserAllColider::buttonTag;
    widgets::place(*buy.root, {0.5f, 0}, {0, 84}, buy.rect->sizeDelta);
    return card;
}

} // namespace

JumpMenu buildJumpMenu(Object& canvas, Ref<Object> hud) {
    const auto& t = widgets::theme();
    JumpMenu m;

    // The transition object: the view goes out and comes in by the HUD's alpha.
    auto& transition = canvas.addChild("Transition");
    widgets::stretch(transition, 0, 0, 0, 0);
    m.transition = transition;
    auto& clips = clipsOn(transition);
    Ref<ui::AlphaGroup> hudAlpha(hud->get<ui::AlphaGroup>());
    auto setHud = [hudAlpha](Object&, float v) {
        if (auto* g = hudAlpha.tryGet()) g->alpha = v;
    };
    clips.add(anim::Clip("inOfScene").length(fadeSeconds).custom("", setHud, 0, 1));
    clips.add(anim::Clip("OutOfScene").length(fadeSeconds).custom("", setHud, 1, 0));

    // 0: the veil behind the menus
    auto& veil = transition.addChild("Veil");
    widgets::stretch(veil, 0, 0, 0, 0);

    // 1: a notice (the reward flow hides it)
    auto& notice = transition.addChild("Notice");
    widgets::stretch(notice, 0, 0, 0, 0);
    clipsOn(notice).add(fadeAway(notice.add<ui::AlphaGroup>()));
    notice.setActive(false);

    // 2: the jump menu's panel
    auto& menu = transition.addChild("JumpMenu");
    widgets::stretch(menu, 0, 0, 0, 0);
    m.panel = menu;
    auto& menuAlpha = menu.add<ui::AlphaGroup>();
    clipsOn(menu).add(fadeAway(menuAlpha));

    // The switch's holder stays shown while the panel comes and goes, so its delayed calls run.
    auto& buttonsHolder = canvas.addChild("Jump");
    widgets::stretch(buttonsHolder, 0, 0, 0, 0);
    auto& buttons = buttonsHolder.add<AnimationButtons>();
    m.buttons = buttons;
    auto& holder = buttonsHolder.addChild("Jump Switch");
    m.holder = holder;
    auto& zone = holder.add<SwitchZone>();
    zone.animationButtons = buttons;
    m.zone = zone;
    clipsOn(holder).add(fadeAway(menuAlpha));

    // The dim backdrop closes the menu as the panel's own close button does.
    Ref<SwitchZone> zoneRef(zone);
    auto close = [zoneRef] {
        if (auto* z = zoneRef.tryGet()) z->SetBack();
    };
    widgets::backdrop(menu, close);

    const float rowWidth = places.size() * cardSize.x + (places.size() - 1) * cardGap;
    auto sheet = widgets::panel(menu, {.title = "", .onClose = close, .sprig = true});
    sheet.root->name = "Sheet";
    widgets::place(*sheet.root, {0.5f, 0.5f}, {0, 0}, {rowWidth + 2 * 52, cardSize.y + 260});
    auto& title = widgets::addLabel(*sheet.root, "Title", "", t.title);
    widgets::place(title.object(), {0.5f, 1}, {0, -44}, {rowWidth - 2 * t.minTouch, t.title.size * 1.4f});
    widgets::fitWithin(title);
    translated(title, "JumpMenuTitle");

    // The postcards lie on the sheet but belong to the menu itself, which the buttons' fade shows.
    auto& row = menu.addChild("Places");
    widgets::place(row, {0.5f, 0.5f}, {0, -50}, {rowWidth, cardSize.y});
    float x = -rowWidth * 0.5f + cardSize.x * 0.5f;
    for (const auto& p : places) {
        auto& purchase = std::string_view(p.name) == "Store" ? m.store : m.chill;
        auto& card = postcard(row, p, x, m.panel, m.zone, purchase);
        // The places with a hint of their own say so on their way in.
        if (p.target == 2) addHintMark(card, "Cafe");
        if (p.target == 3) addHintMark(card, "Garden");
        buttons.objects.emplace_back(card);
        x += cardSize.x + cardGap;
    }
    buttons.JumpMenue = menu;
    menu.setActive(false);
    return m;
}

void openJumpMenu(const JumpMenu& m) {
    if (auto* panel = m.panel.tryGet()) {
        if (auto* clips = panel->find<engine::anim::Animation>()) clips->stop();
        panel->get<ui::AlphaGroup>().alpha = 1;
    }
    if (auto* s = m.store.tryGet()) s->Reload();
    if (auto* c = m.chill.tryGet()) c->Reload();
    if (auto* b = m.buttons.tryGet()) b->PlayOn();
    if (SwitchZone::panel) SwitchZone::panel->setActive(false);
}

} // namespace scenes
