#include "scenes/clothes_panel.h"

#include "engine/render/assets.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "items/auto_set_name_product.h"
#include "items/character_items.h"
#include "items/cothes_store_load.h"
#include "placement/unload_images_inventar.h"
#include "scenes/hints.h"
#include "shell/localized_text.h"
#include "widgets/kit.h"

#include <algorithm>

namespace scenes {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Ref;
using engine::Vec2;

// ---- sizes (canvas units) ---------------------------------------------------------------------------
constexpr float cardHeight = 430; ///< taller than a decoration's card: the visitors stand upright
constexpr float cardGap = 24;
constexpr float tagBottom = 22, tagHeight = 64, tagWidth = 176, nameHeight = 72, side = 16;
constexpr float captionHeight = 54, markSize = 42;
constexpr float wardrobeTop = 30;
constexpr float wellBottom = tagBottom + tagHeight + 4 + nameHeight + 4;
/// Rows beyond the visible list keep their cards this far, so that scrolling shows no gap.
constexpr float bandMargin = 400;

/// The visitors who have outfits, and how many each has.
constexpr int characters[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16};
constexpr int outfitsEach = 3;

/// Every outfit's picture, named by its OutfitNumber.
std::vector<engine::render::SpritePtr> outfitPictures() {
    std::vector<engine::render::SpritePtr> out;
    auto& assets = engine::render::assets();
    for (int n : characters)
        for (int k = 0; k < outfitsEach; ++k) {
            auto drawn = assets.sprite("characters/ch" + std::to_string(n) + "_" + std::to_string(k));
            if (!drawn) continue;
            auto named = std::make_shared<engine::render::Sprite>(*drawn);
            named->name = std::to_string(n * 100 + k);
            out.push_back(std::move(named));
        }
    return out;
}

/// Reads the outfits' pictures for the panel when the panel is first shown, not when the scene opens:
/// most visits to the store never show the clothes. It wakes just before the panel fills itself.
class OutfitPictures : public engine::Component {
public:
    Ref<CothesStoreLoad> loader;
    void awake() override {
        if (auto* l = loader.tryGet(); l && l->sprites.empty()) l->sprites = outfitPictures();
    }
};

/// Lays a row's five cards out centred, each as wide as the theme's card or narrower when the row is.
class ClothesRow : public engine::Component {
public:
    void lateUpdate() override {
        const auto& t = widgets::theme();
        float width = ui::Rect::of(object()).size().x;
        // A new row has its width once the list has laid it out.
        if (width <= 0 || width == width_) return;
        width_ = width;
        const int n = CothesStoreLoad::slotsPerRow;
        float card = std::min(t.cardSize.x, (width - (n - 1) * cardGap) / n);
        for (int i = 0; i < std::min(n, object().childCount()); ++i) {
            auto& r = ui::Rect::of(object().child(i));
            r.sizeDelta.x = card;
            r.anchoredPosition.x = (static_cast<float>(i) - (n - 1) * 0.5f) * (card + cardGap);
        }
    }

private:
    float width_ = -1;
};

/// The look that follows a card's state: in the store, the check where the price tag was once the
/// outfit is owned; in the wardrobe, "Worn" with the check on the worn outfits (whose background takes
/// no taps), "Wear" on those that can be worn, and a dimmed card when the visitor is not here.
class ClothesCardLook : public engine::Component {
public:
    bool store = false;
    Ref<ui::Image> background, picture;
    Ref<ui::Button> wear;
    Ref<Object> priceTag, check, caption, wearWord, wornWord, wornMark;

    void lateUpdate() override {
        const auto& t = widgets::theme();
        const bool wearable = wear->interactable;
        if (store) {
            check->setActive(!priceTag->activeSelf());
            return;
        }
        const bool worn = !background->takesTouches;
        const bool dim = !wearable && !worn;
        check->setActive(false);
        wornMark->setActive(worn);
        caption->setActive(!dim);
        wearWord->setActive(!worn);
        wornWord->setActive(worn);
        if (!worn)
            background->color =
                dim ? engine::lerp(t.paper.shade, engine::colors::white, 0.35f) : engine::colors::white;
        picture->color = dim ? engine::Color{1, 1, 1, 0.45f} : engine::colors::white;
    }
};

/// Hides its target while its own object is shown.
class HideWhileShown : public engine::Component {
public:
    Ref<Object> target;
    void onEnable() override {
        if (auto* t = target.tryGet()) t->setActive(false);
    }
    void onDisable() override {
        if (auto* t = target.tryGet()) t->setActive(true);
    }
};

ui::Label& word(Object& parent, const char* name, const char* key, float left) {
    const auto& t = widgets::theme();
    auto& label = widgets::addLabel(parent, name, key, t.caption);
    label.takesTouches = false;
    widgets::stretch(label.object(), left, 6, 14, 4);
    widgets::fitWithin(label);
    label.object().add<shell::LocalizedText>(key);
    return label;
}

/// One card slot of the row template, hidden until it is filled.
Object& buildSlot(Object& row, int index, bool store) {
    const auto& t = widgets::theme();
    auto& assets = engine::render::assets();
    auto& slot = row.addChild("Slot " + std::to_string(index));
    widgets::place(slot, {0.5f, 0.5f}, {0, 0}, {t.cardSize.x, cardHeight});
    auto& card = slot.add<CharacterItems>();
    auto& look = slot.add<ClothesCardLook>();
    look.store = store;

    // 0: the background, the whole card being the wear button
    auto& wear = widgets::cardFace(slot);
    wear.interactable = false;
    auto& back = wear.object();
    Ref<CharacterItems> self(card);
    wear.onClick.add([self] {
        if (auto* c = self.tryGet()) c->Set();
    });
    auto& check = widgets::addImage(back, "Check", "ui/check_badge");
    check.takesTouches = false;
    widgets::place(check.object(), {0.5f, 0}, {0, tagBottom + 4}, {tagHeight - 8, tagHeight - 8});
    check.object().setActive(false);

    // 1: the name
    auto& nameBox = slot.addChild("Name");
    auto& nr = widgets::stretch(nameBox, side - 6, 0, side - 6, 0);
    nr.anchorMax.y = 0;
    nr.sizeDelta.y = nameHeight;
    nr.anchoredPosition.y = tagBottom + tagHeight + 4 + nameHeight * 0.5f;
    auto& name = nameBox.add<ui::Label>();
    name.style = t.caption;
    name.style.lineSpacing = 0.9f;
    name.color = t.ink;
    name.takesTouches = false;
    widgets::fitWithin(name);
    auto& naming = nameBox.add<AutoSetNameProduct>();
    naming.UniversalProduct = false;
    naming.CharacterItems = true;
    card.Name = name;

    // 2: the paper well; 3: the outfit on its wearer, sized by the panel
    auto& well = widgets::addImage(slot, "Well", "ui/card_well");
    well.type = ui::Image::Type::Sliced;
    well.takesTouches = false;
    widgets::stretch(well.object(), side, wellBottom, side, side);
    auto& picture = slot.addChild("Picture").add<ui::Image>();
    picture.takesTouches = false;
    // Centred in the well; fitting it keeps its centre.
    const float wellMiddle = wellBottom + (cardHeight - side - wellBottom) * 0.5f;
    widgets::place(picture.object(), {0.5f, 0}, {0, wellMiddle - CothesStoreLoad::pictureBox.y * 0.5f},
                   CothesStoreLoad::pictureBox);
    card.FaviImage = picture;

    // 4: the price tag, which buys the outfit
    auto& tag = slot.addChild("Price");
    widgets::place(tag, {0.5f, 0}, {0, tagBottom}, {tagWidth, tagHeight});
    auto& tagFace = tag.add<ui::Image>();
    tagFace.setSprite(assets.sprite("ui/tag_gold"));
    tagFace.type = ui::Image::Type::Sliced;
    auto& buy = tag.add<ui::Button>();
    widgets::givePressFeedback(buy);
    buy.onClick.add([self] {
        if (auto* c = self.tryGet()) c->Buy();
    });
    auto& coin = widgets::addImage(tag, "Coin", "ui/coin");
    coin.preserveAspect = true;
    coin.takesTouches = false;
    widgets::place(coin.object(), {0, 0.5f}, {10, 2}, {48, 48});
    auto& amount = widgets::addLabel(tag, "Amount", "", t.caption);
    amount.takesTouches = false;
    widgets::stretch(amount.object(), 62, 10, 14, 6);
    widgets::fitWithin(amount);

    // 5: the wardrobe's caption on a paper tag; 6: the worn mark in the corner
    auto& caption = slot.addChild("Caption");
    widgets::place(caption, {0.5f, 0}, {0, tagBottom + 5}, {tagWidth, captionHeight});
    auto& captionFace = caption.add<ui::Image>();
    captionFace.setSprite(assets.sprite("ui/tag_paper"));
    captionFace.type = ui::Image::Type::Sliced;
    captionFace.takesTouches = false;
    auto& wearWord = word(caption, "Wear", "ClothesWear", 14);
    auto& wornWord = word(caption, "Worn", "ClothesWorn", markSize + 10);
    caption.setActive(!store);
    // The check before "Worn", on the caption's left end.
    auto& wornMark = widgets::addImage(slot, "WornMark", "ui/check_badge");
    wornMark.takesTouches = false;
    widgets::place(
        wornMark.object(), {0.5f, 0},
        {-tagWidth * 0.5f + 6 + markSize * 0.5f, tagBottom + 5 + (captionHeight - markSize) * 0.5f},
        {markSize, markSize});
    wornMark.object().setActive(false);

    look.background = back.get<ui::Image>();
    look.picture = picture;
    look.wear = wear;
    look.priceTag = tag;
    look.check = check.object();
    look.caption = caption;
    look.wearWord = wearWord.object();
    look.wornWord = wornWord.object();
    look.wornMark = wornMark.object();
    slot.setActive(false);
    return slot;
}

CothesStoreLoad& buildPanel(Object& page, bool store) {
    const auto& t = widgets::theme();
    auto list = widgets::scrollList(page, {.spacing = cardGap, .padding = t.gap});
    list.root->name = "Clothes";
    auto& up = list.root->addChild("BandTop");
    widgets::place(up, {0.5f, 1}, {0, bandMargin}, {1, 1});
    auto& down = list.root->addChild("BandBottom");
    widgets::place(down, {0.5f, 0}, {0, -bandMargin}, {1, 1});
    list.content->name = "Rows";

    // The row template, kept hidden beside the list.
    auto& row = page.addChild("Row Template");
    auto& rr = ui::Rect::of(row);
    rr.sizeDelta = {0, cardHeight};
    auto& cull = row.add<UnloadImagesInventar>();
    cull.limit = CothesStoreLoad::slotsPerRow;
    row.add<ClothesRow>();
    for (int i = 0; i < CothesStoreLoad::slotsPerRow; ++i) buildSlot(row, i, store);
    row.setActive(false);

    auto& pictures = list.root->add<OutfitPictures>();
    auto& loader = list.root->add<CothesStoreLoad>();
    pictures.loader = loader;
    loader.isStore = store;
    loader.posUp = up;
    loader.posDown = down;
    loader.Types = list.content;
    loader.stringTemplate = row;
    return loader;
}

} // namespace

CothesStoreLoad& buildClothesStore(Object& page) {
    for (int i = 0; i < std::min(4, page.childCount()); ++i) page.child(i).setActive(false);
    auto& loader = buildPanel(page, true);
    // Across the sheet, inside its rounded edge.
    widgets::stretch(loader.object(), 24, 12, 24, 12);
    // Over the lowest row, until it has been read.
    buildHintBubble(page, {.name = "Clothes", .keys = hintKeys("Clothes", 2), .offset = {0, 100}});
    return loader;
}

CothesStoreLoad& buildWardrobe(Object& page) {
    auto& loader = buildPanel(page, false);
    // Below the tabs, which reach a little into the sheet: scrolled cards pass under none of them.
    widgets::stretch(loader.object(), 0, 0, 0, wardrobeTop);
    page.setActive(false);
    return loader;
}

void hideWhileShown(Object& page, Object& other) { page.add<HideWhileShown>().target = other; }

} // namespace scenes
