/*
 * Builds cards from layered images and labels and switches them between for sale, owned and
 * locked. card creates the parts for all three states at once, with the price tag, check and lock
 * tag sharing one spot at the bottom, then calls setCardState to show the right one. A later
 * change of state therefore only toggles and recolours existing parts. cardFace stands apart: it
 * makes a bare pressable background for callers that bring their own contents.
 */
#include "widgets/card.h"

#include "engine/render/assets.h"
#include "engine/scene/object.h"
#include "widgets/coin_counter.h"
#include "widgets/parts.h"
#include "widgets/press_feedback.h"
#include "widgets/theme.h"

namespace widgets {

namespace ui = engine::ui;
using engine::Vec2;

namespace {
// Where things sit on a card, from its bottom edge (the frame's shadow takes the lowest units).
constexpr float tagBottom = 22;
constexpr float tagHeight = 64;
constexpr float nameHeight = 76;
constexpr float side = 18;
} // namespace

Card card(engine::Object& parent, const CardOptions& o) {
    const Theme& t = theme();
    auto& assets = engine::render::assets();
    auto& root = parent.addChild("Card " + o.name);
    auto& rect = place(root, {0.5f, 0.5f}, {0, 0}, t.cardSize);
    auto& frame = root.add<ui::Image>();
    frame.type = ui::Image::Type::Sliced;
    auto& button = root.add<ui::Button>();
    givePressFeedback(button);
    // An empty handler is left out, because calling an empty std::function throws.
    if (o.onClick) button.onClick.add(o.onClick);

    // Only the first four references are filled here; the rest are assigned as their parts are
    // made, and setCardState needs nearly all of them.
    Card c{root, rect, button, frame};
    // 22 + 64 + 4 = 90: the name starts just above the tag, and the well starts at 90 + 76 = 166.
    float nameBottom = tagBottom + tagHeight + 4;
    auto& well = addImage(root, "Well", "ui/card_well");
    well.takesTouches = false;
    stretch(well.object(), side, nameBottom + nameHeight, side, side);
    c.well = well;
    auto& picture = addImage(well.object(), "Picture", o.picture);
    picture.preserveAspect = true;
    picture.takesTouches = false;
    stretch(picture.object(), 14, 10, 14, 14);
    c.picture = picture;

    auto& nameBox = root.addChild("Name");
    stretch(nameBox, side - 4, nameBottom, side - 4, 0);
    auto& r = ui::Rect::of(nameBox);
    // stretch has set the side insets; bringing both vertical anchors to the bottom turns
    // sizeDelta.y into a plain height. The centre lies at 90 + 38 = 128, so the name spans 90 to
    // 166 and ends where the well begins. These lines must follow stretch, which lays out both
    // axes.
    r.anchorMax.y = 0;
    r.sizeDelta.y = nameHeight;
    r.anchoredPosition.y = nameBottom + nameHeight * 0.5f;
    auto& name = nameBox.add<ui::Label>();
    name.text = o.name;
    name.style = t.caption;
    name.style.lineSpacing = 0.9f;
    name.color = t.ink;
    fitWithin(name);
    c.name = name;

    // The price: the coin and the number in a gold tag.
    auto& tag = root.addChild("Price");
    place(tag, {0.5f, 0}, {0, tagBottom}, {t.cardSize.x * 0.56f, tagHeight});
    auto& tagFace = tag.add<ui::Image>();
    tagFace.setSprite(assets.sprite("ui/tag_gold"));
    tagFace.type = ui::Image::Type::Sliced;
    tagFace.takesTouches = false;
    auto& coin = addImage(tag, "Coin", "ui/coin");
    coin.preserveAspect = true;
    coin.takesTouches = false;
    place(coin.object(), {0, 0.5f}, {8, 2}, {48, 48});
    // Left empty here, as setCardState writes the amount.
    auto& price = addLabel(tag, "Amount", "", t.caption);
    // The coin covers 8 to 56 from the tag's left edge, so the number starts at 60.
    stretch(price.object(), 60, 10, 16, 6);
    fitWithin(price);
    c.priceTag = tag;
    c.price = price;

    auto& check = addImage(root, "Owned", "ui/check_badge");
    check.takesTouches = false;
    // Same anchor and offset as the price tag, which is never shown together with it.
    place(check.object(), {0.5f, 0}, {0, tagBottom}, {tagHeight, tagHeight});
    c.check = check;

    // Locked: a paper tag with a lock and, when given, the reason.
    auto& lock = root.addChild("Locked");
    // A lock alone gets a square tag. With a reason, the 96 extra units cover the label's insets
    // of 62 and 16 and leave 18 spare; the card's width less both sides is the upper limit, so a
    // long reason gets less room than it measures.
    float lockWidth = o.lockedText.empty()
                          ? tagHeight
                          : std::min(t.cardSize.x - 2 * side, measureText(o.lockedText, t.caption).x + 96);
    place(lock, {0.5f, 0}, {0, tagBottom}, {std::max(lockWidth, tagHeight), tagHeight});
    auto& lockFace = lock.add<ui::Image>();
    lockFace.setSprite(assets.sprite("ui/tag_paper"));
    lockFace.type = ui::Image::Type::Sliced;
    lockFace.takesTouches = false;
    auto& lockIcon = addImage(lock, "Lock", "ui/icon_lock");
    lockIcon.preserveAspect = true;
    lockIcon.takesTouches = false;
    // Alone, the lock is centred; beside a reason it covers 16 to 56, clear of the text that
    // starts at 62.
    if (o.lockedText.empty())
        place(lockIcon.object(), {0.5f, 0.5f}, {0, 2}, {40, 40});
    else
        place(lockIcon.object(), {0, 0.5f}, {16, 2}, {40, 40});
    auto& why = addLabel(lock, "Why", o.lockedText, t.caption);
    stretch(why.object(), 62, 10, 16, 6);
    fitWithin(why);
    // The label is made even without a reason and merely hidden, so lockText is set on every card
    // built here.
    why.object().setActive(!o.lockedText.empty());
    c.lockTag = lock;
    c.lockText = why;

    // Has to come last: it reaches through the references gathered above.
    setCardState(c, o.state, o.price);
    return c;
}

void setCardState(const Card& c, CardState state, std::int64_t price) {
    const Theme& t = theme();
    auto& assets = engine::render::assets();
    // Both sprites are chosen on every call, so a card can also leave the owned state.
    c.frame->setSprite(assets.sprite(state == CardState::Owned ? "ui/card_owned" : "ui/card"));
    c.well->setSprite(assets.sprite(state == CardState::Owned ? "ui/card_well_owned" : "ui/card_well"));
    // The three tests exclude one another, so one state never shows another's tag.
    c.priceTag->setActive(state == CardState::ForSale);
    c.check->object().setActive(state == CardState::Owned);
    c.lockTag->setActive(state == CardState::Locked);
    // Written in every state, even while the tag is hidden. A call that omits the price stores 0,
    // so pass it again when the card goes back to ForSale.
    c.price->text = groupDigits(price);
    // A locked item shows as a pale silhouette of itself.
    c.picture->color =
        state == CardState::Locked
            ? engine::Color{t.paper.shade.r * 0.8f, t.paper.shade.g * 0.74f, t.paper.shade.b * 0.64f, 0.75f}
            : engine::colors::white;
}

ui::Button& cardFace(engine::Object& parent) {
    auto& background = parent.addChild("Background");
    stretch(background, 0, 0, 0, 0);
    // Unlike the decorations in card, this image keeps its touches, since it is what the finger
    // has to hit.
    auto& face = background.add<ui::Image>();
    face.setSprite(engine::render::assets().sprite("ui/card"));
    face.type = ui::Image::Type::Sliced;
    auto& button = background.add<ui::Button>();
    givePressFeedback(button);
    // No click handler is attached yet; the caller adds one to the returned button.
    return button;
}

} // namespace widgets
