// The store's panel. Its shape is addressed by index from the store's operations:
//
//   store   0 Backdrop   1 Sheet → 0 Frame, 1 Pages → pages 0-5, then the location tabs   2 Top
//   page    0 Divider   1 Categories   2 Counter   3 Note   4… one group per category
//   group   the scrolling view → 0 Content → rows → cards
//   card    see UniversalProduct

#include "scenes/store_panel.h"

#include "engine/app/host.h"
#include "engine/render/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scrollbar.h"
#include "items/adder.h"
#include "items/all_items.h"
#include "items/auto_set_name_product.h"
#include "items/button_types_in_store.h"
#include "items/item_counter_slider.h"
#include "items/item_tables.h"
#include "items/panel_pre_view.h"
#include "items/product_panel.h"
#include "items/seter_product_from_json.h"
#include "items/store_panel_load.h"
#include "items/universal_product.h"
#include "platform/store.h"
#include "scenes/clothes_panel.h"
#include "scenes/hints.h"
#include "scenes/talk_panel.h"
#include "shell/manager_loader_inventar_and_store_scene_or_scene_albom.h"
#include "shell/pool_object.h"
#include "shell/select_button.h"
#include "shell/store_buttons_buyed.h"
#include "story/speech_character.h"
#include "widgets/kit.h"

#include <algorithm>
#include <cmath>

namespace scenes {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Ref;
using engine::Vec2;
using Loader = ManagerLoaderInventarAndStoreSceneOrSceneAlbom;

// ---- sizes (canvas units) ---------------------------------------------------------------------------
constexpr float edge = 28;        ///< the window's edge to the back button
constexpr float sheetSide = 36;   ///< the window's sides to the sheet
constexpr float sheetTop = 168;   ///< the window's top to the sheet
constexpr float sheetBottom = 28; ///< the window's bottom to the sheet
constexpr float column = 300;     ///< the category tabs' column
constexpr float pillWidth = 264;
constexpr float gridInset = 24; ///< between the sheet's edge and the cards
constexpr float cardGap = 24;
constexpr float tagBottom = 22, tagHeight = 64, nameHeight = 74, side = 16;
/// The picture frame in the units of the interface image table, and how small it is drawn on a card.
constexpr Vec2 frameUnits{333, 220};
constexpr float previewFrameScale = 1.25f;
/// Pictures a row beyond the view are read in good time.
constexpr float readAhead = 380;

/// The paper well of a picture's frame, and the picture in it, sized as the interface image table expects.
ui::Image& addWellAndPicture(Object& frame) {
    auto& well = frame.add<ui::Image>();
    well.setSprite(engine::render::assets().sprite("ui/card_well"));
    well.type = ui::Image::Type::Sliced;
    well.takesTouches = false;
    auto& picture = frame.addChild("Picture").add<ui::Image>();
    picture.preserveAspect = true;
    picture.takesTouches = false;
    widgets::place(picture.object(), {0.5f, 0.5f}, {0, 0}, {280, 220});
    return picture;
}

std::string translated(const std::string& key) {
    try {
        return PoolObject::localizedText.Text(key);
    } catch (const std::exception&) {
        engine::reportMissing("text", key);
        return key;
    }
}

/// Reads a card's picture once the card comes near the view it scrolls in, and fits it.
class CardPicture : public engine::Component {
public:
    std::string picture;
    Ref<ui::Rect> viewport;
    Ref<UniversalProduct> card;

    void lateUpdate() override {
        auto* view = viewport.tryGet();
        auto* rect = object().find<ui::Rect>();
        if (!view || !rect) return;
        auto v = view->worldRect();
        auto r = rect->worldRect();
        if (r.min.y > v.max().y + readAhead || r.max().y < v.min.y - readAhead) return;
        object().get<ui::Image>().setSprite(engine::render::assets().sprite(picture));
        if (auto* c = card.tryGet()) c->fitPicture();
        setEnabled(false);
    }
};

/// Keeps a group's cards in rows of as many as its width holds, also when the window changes. The rows
/// start at one left edge and share out the room that is left between the cards, so a wide window shows
/// no empty strip beside the grid and a short last row lines up under the others.
class CardRows : public engine::Component {
public:
    Ref<Object> content;

    void lateUpdate() override {
        auto* rect = object().find<ui::Rect>();
        if (!rect || !content) return;
        const auto& t = widgets::theme();
        const float width = rect->size().x - 2 * t.gap;
        int columns = std::max(1, static_cast<int>((width + cardGap) / (t.cardSize.x + cardGap)));
        float spacing =
            columns > 1 ? std::min((width - columns * t.cardSize.x) / (columns - 1), 2 * cardGap) : cardGap;
        float left =
            t.gap + std::max(0.0f, (width - columns * t.cardSize.x - (columns - 1) * spacing) * 0.5f);
        if (columns == columns_ && spacing == spacing_ && left == left_) return;
        columns_ = columns;
        spacing_ = spacing;
        left_ = left;
        flow(columns);
    }

    void flow(int columns) {
        std::vector<Object*> cards;
        for (const auto& row : content->children())
            for (const auto& c : row->children()) cards.push_back(c.get());
        int rows = (static_cast<int>(cards.size()) + columns - 1) / columns;
        while (content->childCount() < rows) addRow(*content);
        for (std::size_t k = 0; k < cards.size(); ++k)
            cards[k]->setParent(&content->child(static_cast<int>(k) / columns), false);
        for (int r = 0; r < content->childCount(); ++r) {
            auto& row = content->child(r);
            row.setActive(r < rows);
            auto& layout = row.get<ui::HorizontalLayout>();
            layout.spacing = spacing_;
            layout.padding.left = left_;
        }
    }

    static Object& addRow(Object& content) {
        const auto& t = widgets::theme();
        auto& row = content.addChild("Row " + std::to_string(content.childCount()));
        auto& rect = ui::Rect::of(row);
        rect.sizeDelta = {0, t.cardSize.y};
        auto& layout = row.add<ui::HorizontalLayout>();
        layout.spacing = cardGap;
        layout.childAlignment = ui::Alignment::UpperLeft;
        return row;
    }

private:
    int columns_ = 0;
    float spacing_ = cardGap, left_ = 0;
};

/// Shows the location tab of the page that is open and looks up which tabs can be pressed.
class StoreTabs : public engine::Component {
public:
    Ref<widgets::TabBar> bar;
    Ref<Object> pages;
    std::vector<Ref<Object>> locks; ///< by tab: the lock shown while its location is not bought
    Ref<ui::Rect> clearOf;          ///< the balance, which the tabs narrow to keep clear of

    void start() override {
        for (int i = 0; i < pages->childCount() - 1; ++i)
            if (pages->child(i).activeSelf()) bar->selectWithoutNotify(i);
        for (const auto& tb : bar->tabs) natural_.push_back(tb.rect->sizeDelta.x);
    }
    void lateUpdate() override {
        for (std::size_t i = 0; i < locks.size() && i < bar->tabs.size(); ++i)
            if (auto* lock = locks[i].tryGet()) lock->setActive(!bar->tabs[i].button->interactable);
        auto* rect = object().find<ui::Rect>();
        auto* coins = clearOf.tryGet();
        if (!rect || !coins || natural_.size() != bar->tabs.size()) return;
        fitInto(rect->worldRect().max().x - coins->worldRect().max().x - widgets::theme().gap, *rect);
    }

private:
    /// Narrows the tabs, all by one share, so that the row takes no more than `room`; their height,
    /// and a finger's width, they keep, and their labels shrink to fit.
    void fitInto(float room, ui::Rect& row) {
        const auto& t = widgets::theme();
        const float between = t.gap * 0.5f;
        float natural = 0;
        for (float w : natural_) natural += w;
        const float spaces = between * static_cast<float>(natural_.size() - 1);
        const float share = std::clamp((room - spaces) / std::max(1.0f, natural), 0.0f, 1.0f);
        float x = 0;
        for (std::size_t i = 0; i < natural_.size(); ++i) {
            auto& tab = *bar->tabs[i].rect;
            const float w = std::max(t.minTouch, std::floor(natural_[i] * share));
            if (tab.sizeDelta.x != w) tab.sizeDelta.x = w;
            if (tab.anchoredPosition.x != x + w * 0.5f) tab.anchoredPosition.x = x + w * 0.5f;
            x += w + between;
        }
        const float width = std::max(0.0f, x - between);
        if (row.sizeDelta.x != width) row.sizeDelta.x = width;
    }

    std::vector<float> natural_; ///< each tab's width with room enough
};

// ---- a card -------------------------------------------------------------------------------------

/// The round control in a card's top corner that has Tavi say a few words about the item.
void buildTalkControl(Object& card) {
    const auto& t = widgets::theme();
    auto& speech = card.add<SpeechCharacter>();
    speech.IsItem = true;
    Ref<SpeechCharacter> talker(speech);
    auto talk = widgets::roundButton(card, {.icon = "ui/icon_talk", .size = t.minTouch, .onClick = [talker] {
                                                if (auto* s = talker.tryGet()) s->LetsSpeech("Ch10");
                                            }});
    talk.root->name = "Talk";
    widgets::place(*talk.root, {1, 1}, {-t.minTouch * 0.5f + 6, -t.minTouch * 0.5f + 6},
                   {t.minTouch, t.minTouch});
    speech.buttons.push_back(talk.face);
}

Object& buildCard(Object& row, const items::Item& item, int price, Ref<ui::Rect> viewport,
                  std::function<void(Object&)> onTap) {
    const auto& t = widgets::theme();
    auto& assets = engine::render::assets();
    auto& card = row.addChild(std::to_string(item.id));
    widgets::place(card, {0.5f, 0.5f}, {0, 0}, t.cardSize);
    auto& product = card.add<UniversalProduct>();
    product.Id = item.id;
    // Made with the table's price; the catalogue's, when it has one, wins as the card wakes.
    product.price = item.price.value_or(price);
    card.add<SeterProductFromJSON>();

    // 0: the background and its button; under it the check mark that the price tag covers until the
    // item is owned.
    auto& button = widgets::cardFace(card);
    auto& background = button.object();
    Ref<Object> self(card);
    button.onClick.add(button, [self, onTap] {
        if (auto* c = self.tryGet()) onTap(*c);
    });
    auto& check = widgets::addImage(background, "Check", "ui/check_badge");
    check.takesTouches = false;
    widgets::place(check.object(), {0.5f, 0}, {0, tagBottom + 6}, {tagHeight - 8, tagHeight - 8});
    auto& shade = background.addChild("Shade").add<ui::Image>();
    shade.color = engine::colors::clear;
    shade.takesTouches = false;
    widgets::stretch(shade.object(), 0, 0, 0, 0);
    background.addChild("ForSale");

    // 1: the picture's frame, in the table's units, drawn smaller.
    auto& picture = buildCardFrame(card, tagBottom + tagHeight + 4 + nameHeight);
    auto& reader = picture.object().add<CardPicture>();
    reader.picture = item.picture;
    reader.viewport = viewport;
    reader.card = product;
    product.faviImagel = picture.object();
    product.but = background;

    // 2: the price tag; the builder writes the price.
    auto& tag = card.addChild("Price");
    widgets::place(tag, {0.5f, 0}, {0, tagBottom}, {t.cardSize.x * 0.56f, tagHeight});
    auto& tagFace = tag.add<ui::Image>();
    tagFace.setSprite(assets.sprite("ui/tag_gold"));
    tagFace.type = ui::Image::Type::Sliced;
    tagFace.takesTouches = false;
    auto& coin = widgets::addImage(tag, "Coin", "ui/coin");
    coin.preserveAspect = true;
    coin.takesTouches = false;
    widgets::place(coin.object(), {0, 0.5f}, {8, 2}, {48, 48});
    auto& amount = widgets::addLabel(tag, "Amount", widgets::groupDigits(price), t.caption);
    amount.takesTouches = false;
    widgets::stretch(amount.object(), 60, 10, 16, 6);
    widgets::fitWithin(amount);

    // 3: the name, in the current language.
    auto& nameBox = card.addChild("Name");
    widgets::place(nameBox, {0.5f, 0}, {0, tagBottom + tagHeight + 4}, storeCardNameBox());
    auto& name = nameBox.add<ui::Label>();
    name.style = storeCardNameStyle();
    name.color = t.ink;
    name.takesTouches = false;
    widgets::fitWithin(name);
    nameBox.add<AutoSetNameProduct>();
    product.Name = name;

    // 4: the mark of a reward placed at once; 5: Tavi's words about the item, when she has some;
    // last: the spare the picture table may hide.
    card.addChild("Placed");
    if (itemTalks(item.id)) buildTalkControl(card);
    card.addChild("Spare");
    return card;
}

// ---- a page ---------------------------------------------------------------------------------------

struct Category {
    std::string key;
    std::vector<const items::Item*> items;
};

std::vector<Category> categoriesOf(const items::LocationTable& table) {
    std::vector<Category> out;
    for (const auto& item : table.items) {
        if (!item.sold()) continue;
        std::string key = storeCategoryKey(storeCategoryOf(item.source));
        if (key.empty()) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const Category& c) { return c.key == key; });
        if (it == out.end()) {
            out.push_back({key, {}});
            it = out.end() - 1;
        }
        it->items.push_back(&item);
    }
    // The roofs come first: the first purchase is made there.
    std::stable_partition(out.begin(), out.end(), [](const Category& c) { return c.key == "CategoryRoofs"; });
    return out;
}

void buildCounter(Object& page) {
    const auto& t = widgets::theme();
    auto& counter = page.addChild("Counter");
    widgets::place(counter, {0, 0}, {gridInset + 4, gridInset}, {pillWidth - 8, 100});
    auto& slider = counter.add<ItemCounterSlider>();
    auto& label = widgets::addLabel(counter, "Text", "", t.caption);
    label.style.wrap = false;
    label.style.size = t.minTextSize;
    widgets::stretch(label.object(), 0, 40, 0, 0);
    widgets::fitWithin(label);
    label.takesTouches = false;
    slider.text = label;
    auto& track = widgets::addImage(counter, "Track", "ui/slider_track");
    track.takesTouches = false;
    auto& tr = widgets::place(track.object(), {0.5f, 0}, {0, 16}, {pillWidth - 8, 28});
    (void)tr;
    auto& bar = track.object().add<ui::Scrollbar>();
    bar.direction = ui::Direction::LeftToRight;
    bar.interactable = false;
    auto& handle = widgets::addImage(track.object(), "Fill", "ui/slider_fill");
    handle.takesTouches = false;
    bar.handle = widgets::stretch(handle.object(), 0, 0, 0, 0);
    slider.scrollbar = bar;
}

Object& buildPage(Object& pages, int location, Adder& adder, std::vector<Ref<UniversalProduct>>& cards,
                  Ref<Object>& firstCard, const std::function<void(Object&)>& onTap) {
    const auto& t = widgets::theme();
    auto& page = pages.addChild("Page " + std::to_string(location));
    widgets::stretch(page, 0, 0, 0, 0);
    page.setActive(false);
    page.add<ProductPanel>();

    // 0: the line between the tabs and the cards
    auto& divider = page.addChild("Divider").add<ui::Image>();
    divider.color = t.paper.shade;
    divider.takesTouches = false;
    auto& dr = widgets::stretch(divider.object(), column, gridInset, 0, gridInset);
    dr.anchorMax.x = 0;
    dr.sizeDelta.x = 4;
    dr.anchoredPosition.x = column;

    // 1: the category tabs
    auto& tabs = page.addChild("Categories");
    auto& tr = widgets::stretch(tabs, gridInset, 140, 0, gridInset);
    tr.anchorMax.x = 0;
    tr.sizeDelta.x = pillWidth;
    tr.anchoredPosition.x = gridInset + pillWidth * 0.5f;
    auto& layout = tabs.add<ui::VerticalLayout>();
    layout.spacing = t.gap;
    layout.childAlignment = ui::Alignment::UpperCenter;
    auto& highlight = tabs.add<SelectButton>();
    highlight.selectedColorButton = {1.0f, 0.80f, 0.36f, 1};
    highlight.selectedColorText = t.ink;

    // 2: the collection counter; 3: a note for a page with nothing on it
    buildCounter(page);
    page.addChild("Note");

    const items::LocationTable* table =
        location >= 0 && location < items::locationCount
            ? &items::ItemTables::shared().locations[static_cast<std::size_t>(location)]
            : nullptr;
    std::vector<Category> categories = table ? categoriesOf(*table) : std::vector<Category>{};
    std::vector<Ref<Object>> groups;
    std::vector<Ref<ButtonTypesInStore>> switches;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        auto pill = widgets::pillButton(
            tabs,
            {.text = translated(categories[c].key), .look = widgets::PillLook::Paper, .width = pillWidth});
        pill.root->name = categories[c].key;
        highlight.mass.push_back(pill.root);
        auto& kind = pill.root->add<ButtonTypesInStore>();
        kind._number = static_cast<int>(c);
        kind._selectButton = highlight;
        switches.push_back(kind);

        // 4…: the category's cards, scrolling
        auto scroll = widgets::scrollList(page, {.spacing = cardGap, .padding = t.gap});
        scroll.root->name = "Group " + categories[c].key;
        widgets::stretch(*scroll.root, column + 8, gridInset * 0.5f, gridInset * 0.5f, gridInset * 0.5f);
        scroll.root->setActive(c == 0);
        auto& rows = scroll.root->add<CardRows>();
        rows.content = scroll.content;
        Ref<ui::Rect> viewport = scroll.rect;
        auto& firstRow = CardRows::addRow(*scroll.content);
        for (const auto* item : categories[c].items) {
            int price = AllItems::priceOf(item->id).value_or(item->price.value_or(AllItems::unlisted));
            auto& card = buildCard(firstRow, *item, price, viewport, onTap);
            cards.push_back(card.get<UniversalProduct>());
            if (item->id == 561) firstCard = card;
        }
        groups.push_back(*scroll.root);
    }
    for (auto& s : switches) {
        s->_strings = groups;
        s->_stringsOn = groups[static_cast<std::size_t>(s->_number)];
    }
    (void)adder;
    return page;
}

} // namespace

// ---- the preview --------------------------------------------------------------------------------

Favicon buildFavicon(Object& parent, const char* name, Vec2 at, const std::string& caption) {
    const auto& t = widgets::theme();
    auto& holder = parent.addChild(name);
    Vec2 size{frameUnits.x * previewFrameScale, frameUnits.y * previewFrameScale + 150};
    widgets::place(holder, {0.5f, 0.5f}, at, size);
    auto& title = widgets::addLabel(holder, "Caption", caption, t.caption);
    title.color = engine::lerp(t.ink, t.wood.shade, 0.4f);
    auto& tr = widgets::stretch(title.object(), 0, 0, 0, 0);
    tr.anchorMin.y = 1;
    tr.sizeDelta.y = 40;
    tr.anchoredPosition.y = -20;
    auto& frame = holder.addChild("Frame");
    widgets::place(frame, {0.5f, 1}, {0, -50 - frameUnits.y * (previewFrameScale - 1) * 0.5f}, frameUnits);
    frame.localScale = {previewFrameScale, previewFrameScale, 1};
    auto& picture = addWellAndPicture(frame);
    auto& label = widgets::addLabel(holder, "Name", "", t.body);
    auto& lr = widgets::stretch(label.object(), -40, 0, -40, 0);
    lr.anchorMax.y = 0;
    lr.sizeDelta.y = 90;
    lr.anchoredPosition.y = 45;
    widgets::fitWithin(label);
    holder.addChild("Spare");
    return {picture, label};
}

ui::Image& buildCardFrame(Object& card, float wellBottom) {
    const auto& t = widgets::theme();
    auto& frame = card.addChild("Frame");
    float wellHeight = t.cardSize.y - wellBottom - side;
    widgets::place(frame, {0.5f, 0}, {0, wellBottom + (wellHeight - frameUnits.y) * 0.5f}, frameUnits);
    float scale = std::min((t.cardSize.x - 2 * side) / frameUnits.x, wellHeight / frameUnits.y);
    frame.localScale = {scale, scale, 1};
    return addWellAndPicture(frame);
}

Vec2 storeCardNameBox() { return {widgets::theme().cardSize.x - 2 * side + 8, nameHeight}; }

engine::text::Style storeCardNameStyle() {
    auto style = widgets::theme().caption;
    style.lineSpacing = 0.9f;
    return style;
}

std::string storeCategoryOf(const std::string& source) {
    if (source == "tutorial") return "roof";
    if (source.rfind("C:", 0) == 0) return source.substr(2);
    return {};
}

std::string storeCategoryKey(const std::string& category) {
    static const std::pair<const char*, const char*> keys[] = {
        {"roof", "CategoryRoofs"},
        {"tree", "CategoryTrees"},
        {"decor", "CategoryDecorations"},
        {"lantern", "CategoryLanterns"},
        {"unique", "CategoryUnique"},
        {"flower", "CategoryFlowers"},
        {"bar", "CategoryBar"},
        {"table", "CategoryTables"},
        {"rug", "CategoryRugs"},
        {"backdrop", "CategoryBackdrops"},
        {"gerderob", "CategoryWardrobes"},
        {"hanging", "CategoryHanging"},
        {"fertizen", "CategoryFertilisers"},
        {"cashbox", "CategoryCashbox"},
        {"tent", "CategoryTents"},
        {"furniture", "CategoryFurniture"},
        {"pillow", "CategoryPillows"},
    };
    for (const auto& [name, key] : keys)
        if (category == name) return key;
    return {};
}

namespace {

/// The shortage mark over the balance: a red glow that breathes while it shows.
class ShortageGlow : public engine::Component {
public:
    Ref<ui::Image> glow;

    void onEnable() override { shownFor_ = 0; }
    void update() override {
        shownFor_ += engine::time().deltaTime;
        if (auto* g = glow.tryGet()) g->color.a = 0.35f + 0.3f * std::sin(shownFor_ * 12.0f);
    }

private:
    float shownFor_ = 0;
};

Object& buildShortageMark(Object& coins) {
    auto& mark = coins.addChild("DontHaveMoney");
    widgets::stretch(mark, -6, -6, -6, -6);
    auto& glow = mark.add<ui::Image>();
    glow.setSprite(engine::render::assets().sprite("ui/counter"));
    glow.type = ui::Image::Type::Sliced;
    glow.color = {0.88f, 0.33f, 0.28f, 0.5f};
    glow.takesTouches = false;
    mark.add<ShortageGlow>().glow = glow;
    mark.setActive(false);
    return mark;
}

} // namespace

Object& buildWayBack(Object& parent, std::function<void()> back) {
    const auto& t = widgets::theme();
    auto& top = parent.addChild("Top");
    widgets::stretch(top, 0, 0, 0, 0);
    auto backButton = widgets::roundButton(top, {.icon = "ui/icon_back", .onClick = std::move(back)});
    backButton.root->name = "Back";
    widgets::place(*backButton.root, {0, 1}, {edge, -edge}, {t.roundButtonSize, t.roundButtonSize});
    auto coins = widgets::coinCounter(top, engine::host().store().getInt("Money", 0));
    coins.root->name = "Coins";
    auto size = coins.rect->sizeDelta;
    widgets::place(*coins.root, {0, 1},
                   {edge + t.roundButtonSize + t.gap, -edge - (t.roundButtonSize - size.y) * 0.5f}, size);
    return top;
}

StorePanel buildStorePanel(Object& canvas, Adder& adder, StorePanelLoad& owned, std::function<void()> back) {
    const auto& t = widgets::theme();
    StorePanel out;
    auto& store = canvas.addChild("Store");
    widgets::stretch(store, 0, 0, 0, 0);
    store.setActive(false);
    out.store = store;

    // 0: the pond-blue backdrop; 1: the sheet with its pages and, last, the location tabs above it
    auto& sheet = *widgets::page(store, t.teal.main, sheetSide, sheetBottom, sheetSide, sheetTop).sheet;
    auto& pages = sheet.addChild("Pages");
    widgets::stretch(pages, 0, 0, 0, 0);

    Ref<Adder> adderRef(adder);
    Ref<Object> buyRef;
    std::shared_ptr<Ref<ui::Label>> buyPrice = std::make_shared<Ref<ui::Label>>();
    auto onTap = [adderRef, buyPrice](Object& card) {
        auto* a = adderRef.tryGet();
        if (!a) return;
        if (auto* label = buyPrice->tryGet())
            label->text = widgets::groupDigits(card.get<UniversalProduct>().price);
        a->ObjectAdd(card);
    };
    std::vector<Ref<UniversalProduct>> cards;
    Ref<Object> firstCard;
    for (int page = 0; page < 6; ++page) {
        // The pages follow the store's tabs: home, café, garden, store, clothes, tent.
        int location = page < 4 ? page : page == 5 ? 4 : -1;
        auto& built = buildPage(pages, location, adder, cards, firstCard, onTap);
        if (page == 4) buildClothesStore(built);
    }
    owned.products = cards;
    owned.store = store;
    out.firstCard = firstCard;

    Ref<StorePanelLoad> ownedRef(owned);
    Ref<Object> pagesRef(pages);
    auto tabBar = widgets::tabBar(pages, {.tabs = {translated("StoreTabHome"), translated("StoreTabCafe"),
                                                   translated("StoreTabGarden"), translated("StoreTabStore"),
                                                   translated("StoreTabClothes"), translated("StoreTabTent")},
                                          .onSelected =
                                              [pagesRef, ownedRef](int i) {
                                                  for (int p = 0; p < pagesRef->childCount() - 1; ++p)
                                                      pagesRef->child(p).setActive(p == i);
                                                  Loader::indexInventOrStore = i + 1;
                                                  if (auto* o = ownedRef.tryGet()) o->Reload();
                                              },
                                          .minTabWidth = 150});
    tabBar.root->setActive(false);
    out.tabs = tabBar.root;
    const char* tabNames[] = {"Home", "Cafe", "Gard", "Store", "Clothes", "Chill"};
    auto& follow = tabBar.root->add<StoreTabs>();
    follow.bar = tabBar.bar;
    follow.pages = pages;
    for (std::size_t i = 0; i < tabBar.bar->tabs.size(); ++i) {
        auto& tb = tabBar.bar->tabs[i];
        tb.root->name = tabNames[i];
        Ref<Object> lock;
        if (i == 3 || i == 5) {
            tb.root->add<StoreButtonsBuyed>();
            auto& icon = widgets::addImage(*tb.root, "Lock", "ui/icon_lock");
            icon.takesTouches = false;
            icon.preserveAspect = true;
            widgets::place(icon.object(), {1, 1}, {14, 10}, {44, 44});
            lock = icon.object();
        }
        follow.locks.push_back(lock);
        if (i == 4) addHintMark(*tb.root, "Clothes", {14, 10});
    }
    auto& bar = *tabBar.rect;
    bar.anchorMin = bar.anchorMax = {1, 1};
    bar.pivot = {1, 0};
    bar.anchoredPosition = {-t.panelCorner, -6};

    // 2: the way back and the balance
    auto& top = buildWayBack(store, std::move(back));
    adder.DontHaveMoney = buildShortageMark(*top.findPath("Coins"));
    follow.clearOf = ui::Rect::of(top.child("Coins"));

    // The preview, over everything: the slot's item now beside the new one, and the buy button.
    auto& preview = canvas.addChild("Preview");
    widgets::stretch(preview, 0, 0, 0, 0);
    preview.setActive(false);
    out.preview = preview;
    auto& dim = preview.add<ui::Image>();
    dim.color = {t.ink.r, t.ink.g, t.ink.b, 0.45f};
    Ref<Object> previewRef(preview);
    auto closePreview = [previewRef] {
        if (auto* p = previewRef.tryGet()) p->setActive(false);
    };
    auto sheetPanel = widgets::panel(preview, {.onClose = closePreview, .sprig = true});
    widgets::place(*sheetPanel.root, {0.5f, 0.5f}, {0, 0}, {1100, 760});
    auto& views = preview.add<PanelPreView>();
    auto& body = *sheetPanel.content;
    auto& plain = body.addChild("Plain");
    widgets::stretch(plain, 0, 0, 0, 0);
    plain.setActive(false);
    auto only = buildFavicon(plain, "New", {0, 60}, translated("PreviewNew"));
    views.favicon0 = only.picture;
    views.textFavicon0 = only.name;
    auto& replace = body.addChild("Replace");
    widgets::stretch(replace, 0, 0, 0, 0);
    replace.setActive(false);
    auto now = buildFavicon(replace, "Now", {-260, 60}, translated("PreviewNow"));
    auto next = buildFavicon(replace, "New", {260, 60}, translated("PreviewNew"));
    auto& arrow = widgets::addImage(replace, "Arrow", "ui/icon_back");
    arrow.takesTouches = false;
    arrow.preserveAspect = true;
    arrow.object().localRotation = 180;
    widgets::place(arrow.object(), {0.5f, 0.5f}, {0, 90}, {72, 72});
    views.favicon1 = now.picture;
    views.textFavicon1 = now.name;
    views.favicon2 = next.picture;
    views.textFavicon2 = next.name;
    out.plainView = plain;
    out.replaceView = replace;

    // The buy button pays once: it closes the preview as soon as the purchase is made.
    // A price above the balance lights the balance up red; the store puts the light out a second later.
    auto buy = widgets::pillButton(
        body, {.text = "88 888", .icon = "ui/coin", .minWidth = 300, .onClick = [adderRef, closePreview] {
                   auto* a = adderRef.tryGet();
                   if (!a) return;
                   if (auto* card = Adder::liveProduct();
                       card && engine::host().store().getInt("Money", 0) < card->getPrice())
                       if (auto* mark = Adder::DontHaveMoneyStatic.tryGet()) mark->setActive(true);
                   a->BuyThis();
                   closePreview();
               }});
    buy.root->name = "Buy";
    widgets::place(*buy.root, {0.5f, 0}, {0, 10}, buy.rect->sizeDelta);
    *buyPrice = buy.label;
    out.buyButton = buy.root;
    return out;
}

} // namespace scenes
