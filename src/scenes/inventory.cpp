#include "scenes/inventory.h"

#include "engine/render/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/content_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/scrollbar.h"
#include "items/item_tables.h"
#include "items/panel_pre_view.h"
#include "items/universal_product.h"
#include "placement/active_mark.h"
#include "placement/inventar_adder.h"
#include "placement/inventory_picture.h"
#include "placement/row_window.h"
#include "placement/set_u_prof.h"
#include "placement/switch_inventar_local_or_inventar.h"
#include "placement/unload_images_inventar.h"
#include "scenes/clothes_panel.h"
#include "scenes/store_panel.h"
#include "shell/localized_text.h"
#include "shell/pool_object.h"
#include "shell/store_buttons_buyed.h"
#include "widgets/kit.h"

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;

constexpr int perRow = 5;
constexpr float cardHeight = 330;
constexpr float rowGap = 20;
/// From the canvas's top to the sheet's, room for the scene's coin counter and way back above the tabs.
constexpr float sheetTop = 250;
/// The switch under the top edge, its caption above it, and its two words.
constexpr float switchTop = 64, captionHeight = 40, wordHeight = 64, wordInset = 28;
/// Room between a word and the track, so the knob at either end leaves the word clear.
constexpr float knobRoom = 36;
/// The picture frame in the units of the interface image table, and where it is drawn on a card.
constexpr Vec2 frameUnits{333, 220};
constexpr float pictureSide = 34, pictureBottom = 168, pictureHeight = cardHeight - pictureBottom - 28;
/// How far beyond the visible list the rows have their pictures read ahead (about two rows), so that
/// scrolling shows no gap; a row shows its cards once it reaches the visible list.
constexpr float bandMargin = 700;
/// How far below the sheet's content the list's clip starts: where the tabs' feet end.
constexpr float clipInset = 16;

/// The tabs: the location's name on the tab, and the object name that a location purchase looks at.
struct TabName {
    const char* object;
    const char* key;
    const char* text; ///< the English label, until the language's is shown
};
constexpr std::array<TabName, 6> tabNames{{{"Home", "InventoryTabHome", "Home"},
                                           {"Cafe", "InventoryTabCafe", "Café"},
                                           {"Gard", "InventoryTabGarden", "Garden"},
                                           {"Store", "InventoryTabStore", "Store"},
                                           {"Chill", "InventoryTabTent", "Tent"},
                                           {"Wardrobe", "InventoryTabWardrobe", "Wardrobe"}}};
/// Wide enough for the longest label in every language.
constexpr float tabWidth = 200;

/// Scales a picture's frame, drawn in the interface image table's units, to the card's well as the
/// window changes the card's width.
class FitFrame : public engine::Component {
public:
    void lateUpdate() override {
        auto* card = object().parent();
        if (!card) return;
        const float width = ui::Rect::of(*card).size().x - 2 * pictureSide;
        const float scale = std::max(0.0f, std::min(width / frameUnits.x, pictureHeight / frameUnits.y));
        if (object().localScale.x != scale) object().localScale = {scale, scale, 1};
    }
};

ui::Label& localized(ui::Label& label, const char* key) {
    label.object().add<shell::LocalizedText>(key);
    return label;
}

/// One card: the background with the button (child 0), the picture's frame (1), the caption's tag (2), the
/// name (3), the placed mark (4) and, last, the spare that the interface image table may hide.
UniversalProduct& card(Object& row, int column) {
    const auto& t = widgets::theme();
    auto& root = row.addChild("Card");
    auto& r = ui::Rect::of(root);
    r.anchorMin = {static_cast<float>(column) / perRow, 0};
    r.anchorMax = {static_cast<float>(column + 1) / perRow, 1};
    r.sizeDelta = {-rowGap, 0};
    r.anchoredPosition = {0, 0};
    auto& product = root.add<UniversalProduct>();
    root.add<ActiveMark>();

    auto& back = widgets::addImage(root, "Back", "ui/card");
    widgets::stretch(back.object(), 0, 0, 0, 0);
    auto& button = back.object().add<ui::Button>();
    widgets::givePressFeedback(button);
    Ref<UniversalProduct> self(product);
    button.onClick.add([self] {
        if (auto* c = self.tryGet()) c->ShowPredPanel();
    });
    auto& well = widgets::addImage(back.object(), "Well", "ui/card_well");
    well.takesTouches = false;
    widgets::stretch(well.object(), 16, 156, 16, 16);

    // The picture's frame in the interface image table's units, drawn to the well's size.
    auto& frame = root.addChild("Frame");
    // Centred on the well: the frame is scaled about its centre.
    widgets::place(frame, {0.5f, 0}, {0, 0}, frameUnits).anchoredPosition = {0, pictureBottom +
                                                                                    pictureHeight * 0.5f};
    auto& picture = widgets::addImage(frame, "Picture", "");
    picture.preserveAspect = true;
    picture.takesTouches = false;
    widgets::place(picture.object(), {0.5f, 0.5f}, {0, 0}, {280, 220});
    picture.object().add<placement::InventoryPicture>();
    frame.add<FitFrame>();

    auto& tag = root.addChild("Action");
    // As wide as most of the card, so that it never pokes out of a narrow one.
    auto& tagRect = widgets::place(tag, {0.5f, 0}, {0, 24}, {0, 52});
    tagRect.anchorMin.x = 0.08f;
    tagRect.anchorMax.x = 0.92f;
    auto& face = tag.add<ui::Image>();
    face.setSprite(engine::render::assets().sprite("ui/tag_paper"));
    face.type = ui::Image::Type::Sliced;
    face.takesTouches = false;
    // One size for "Put" and "Remove" alike, small enough for the longer word on a narrow card.
    auto& caption = widgets::addLabel(tag, "Text", "", t.caption);
    caption.style.size = t.minTextSize;
    widgets::stretch(caption.object(), 10, 8, 10, 6);
    widgets::fitWithin(caption);

    auto& nameBox = root.addChild("Name");
    widgets::stretch(nameBox, 10, 80, 10, cardHeight - 158);
    auto& name = nameBox.add<ui::Label>();
    name.style = t.caption;
    name.style.lineSpacing = 0.9f;
    name.color = t.ink;
    widgets::fitWithin(name);

    auto& mark = widgets::addImage(root, "Placed", "ui/check_badge");
    mark.takesTouches = false;
    // On the card's corner, clear of the picture however narrow the card.
    widgets::place(mark.object(), {1, 1}, {-18, -18}, {56, 56});
    mark.object().setActive(false);
    // The spare that the interface image table hides for a picture without an entry.
    root.addChild("Spare");

    product.Name = name;
    product.Text = caption;
    product.but = back.object();
    product.faviImagel = picture.object();
    product.mainImage = back.object();
    product._buttonPos = tag;
    root.setActive(false);
    return product;
}

/// A row of five cards, culled outside the band between `up` and `down`.
void addRow(Object& content, std::vector<Ref<UniversalProduct>>& cards, Ref<Object> up, Ref<Object> down) {
    auto& row = content.addChild("Row " + std::to_string(cards.size() / perRow));
    auto& r = ui::Rect::of(row);
    r.sizeDelta = {0, cardHeight};
    auto& cull = row.add<UnloadImagesInventar>();
    cull.posUp = up;
    cull.posDown = down;
    cull.limit = perRow;
    cull.readAhead = bandMargin;
    for (int c = 0; c < perRow; ++c) cards.push_back(card(row, c));
    row.setActive(false);
}

/// The picture of every item of the tables, by ItemNumber − 1.
std::vector<std::string> inventoryPictures() {
    std::vector<std::string> pictures;
    for (const auto& table : items::ItemTables::shared().locations)
        for (const auto& item : table.items) {
            if (item.id < 1 || item.picture.empty()) continue;
            if (static_cast<int>(pictures.size()) < item.id)
                pictures.resize(static_cast<std::size_t>(item.id));
            pictures[static_cast<std::size_t>(item.id - 1)] = item.picture;
        }
    return pictures;
}

/// A picture of the preview, its caption in the current language.
Favicon previewItem(Object& parent, const char* name, Vec2 at, const char* captionKey, const char* caption) {
    Favicon f = buildFavicon(parent, name, at, caption);
    if (auto* label = f.picture->object().parent()->parent()->findChild("Caption"))
        localized(label->get<ui::Label>(), captionKey);
    return f;
}

} // namespace

Inventory buildInventory(Object& parent) {
    const auto& t = widgets::theme();
    Inventory inv;
    auto& root = parent.addChild("InventarAdder");
    widgets::stretch(root, 0, 0, 0, 0);
    inv.root = root;
    auto& panel = root.addChild("Inventar");
    widgets::stretch(panel, 0, 0, 0, 0);
    inv.panel = panel;

    // The sheet under its tabs, with the switch on its top edge.
    auto sheet = widgets::panel(panel, {.closable = false});
    sheet.root->name = "Sheet";
    widgets::stretch(*sheet.root, 40, 30, 40, sheetTop);
    std::vector<std::string> labels;
    for (const auto& n : tabNames) labels.push_back(n.text);
    auto bar = widgets::tabBar(panel, {.tabs = labels, .minTabWidth = tabWidth});
    widgets::place(*bar.root, {0.5f, 1}, {0, -sheetTop + bar.rect->sizeDelta.y * 0.5f}, bar.rect->sizeDelta);
    inv.tabs = bar.bar;
    for (std::size_t i = 0; i < tabNames.size(); ++i) {
        const auto& tab = bar.bar->tabs[i];
        tab.root->name = tabNames[i].object;
        localized(*tab.label, tabNames[i].key);
        if (i == 3 || i == 4) tab.root->add<StoreButtonsBuyed>();
    }

    auto& adder = root.add<InventarAdder>();
    inv.adder = adder;
    adder.Images = inventoryPictures();

    // One page per tab, each a scrolling column of rows.
    for (std::size_t i = 0; i < inv.pages.size(); ++i) {
        auto& page = sheet.content->addChild(std::string("Page ") + tabNames[i].object);
        widgets::stretch(page, 0, 0, 0, 0);
        inv.pages[i] = page;
        if (i == 5) {
            buildWardrobe(page);
            continue;
        }
        auto list = widgets::scrollList(page, {.spacing = rowGap});
        // The clip starts at the tabs' feet, so that cards scrolling up never show between or under
        // them; the first row keeps its place.
        widgets::stretch(*list.root, 0, 0, 0, clipInset);
        // The rows are placed by their index in a content of a fixed height, and only those near the
        // view are kept alive: a frame costs what is on screen, however much is owned.
        list.content->get<ui::VerticalLayout>().setEnabled(false);
        list.content->get<ui::ContentFitter>().setEnabled(false);
        auto& window = list.content->add<placement::RowWindow>();
        window.view = list.view;
        window.rowHeight = cardHeight;
        window.spacing = rowGap;
        window.padTop = t.gap - clipInset;
        window.padBottom = window.padSides = t.gap;
        window.margin = bandMargin;
        auto& up = list.root->addChild("BandTop");
        widgets::place(up, {0.5f, 1}, {0, bandMargin}, {1, 1});
        auto& down = list.root->addChild("BandBottom");
        widgets::place(down, {0.5f, 0}, {0, -bandMargin}, {1, 1});
        list.content->name = "Rows";
        page.setActive(i == 0);
    }
    std::array<Ref<Object>, 5> contents, ups, downs;
    for (int i = 0; i < 5; ++i) {
        auto& page = *inv.pages[static_cast<std::size_t>(i)];
        auto* scroll = page.child(0).find<ui::ScrollView>();
        contents[static_cast<std::size_t>(i)] =
            scroll ? Ref<Object>(scroll->content->object()) : Ref<Object>();
        ups[static_cast<std::size_t>(i)] = page.child(0).child("BandTop");
        downs[static_cast<std::size_t>(i)] = page.child(0).child("BandBottom");
    }
    // The rows are made as the owned items need them.
    Ref<InventarAdder> adderRef(adder);
    adder.addRow = [adderRef, contents, ups, downs](int location) {
        auto* a = adderRef.tryGet();
        auto* content = contents[static_cast<std::size_t>(location)].tryGet();
        if (!a || !content) return;
        addRow(*content, a->cards(location), ups[static_cast<std::size_t>(location)],
               downs[static_cast<std::size_t>(location)]);
    };
    std::array<Ref<Object>, 6> pages = inv.pages;
    bar.bar->onSelected.add([pages](int index) {
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (auto* p = pages[i].tryGet()) p->setActive(static_cast<int>(i) == index);
    });
    bar.bar->selectWithoutNotify(0);

    // The switch: placing by going to the thing's location (left) or right from here (right). A caption
    // says what it chooses, a word stands at each end, and the chosen word sits on a gold tag.
    auto& switchRow = panel.addChild("Switch");
    auto wordWidth = [&t](const char* key) {
        std::string text;
        try {
            text = PoolObject::localizedText.Text(key);
        } catch (const std::exception&) {
            text = key;
        }
        return widgets::measureText(text, t.caption).x + 2 * wordInset;
    };
    const float leftWidth = wordWidth("InventorySwitchThere"), rightWidth = wordWidth("InventorySwitchHere");
    const float switchRowWidth = leftWidth + rightWidth + t.switchWidth + 2 * knobRoom;
    widgets::place(switchRow, {1, 1}, {-50, -switchTop}, {switchRowWidth, t.minTouch});
    auto& hit = widgets::addImage(switchRow, "Hit", "");
    hit.color = engine::colors::clear;
    widgets::stretch(hit.object(), 0, 0, 0, 0);
    auto& hint = widgets::addLabel(switchRow, "Label", "Placing things:", t.caption);
    hint.style.align = engine::text::HAlign::Right;
    hint.color = engine::lerp(t.ink, t.wood.shade, 0.4f);
    hint.takesTouches = false;
    widgets::place(hint.object(), {1, 1}, {0, captionHeight}, {switchRowWidth, captionHeight});
    widgets::fitWithin(hint);
    localized(hint, "InventorySwitch");
    auto word = [&](const char* name, const char* key, float right, float width) -> ui::Image& {
        auto& tag = widgets::addImage(switchRow, name, "ui/tag_gold");
        tag.type = ui::Image::Type::Sliced;
        tag.takesTouches = false;
        widgets::place(tag.object(), {1, 0.5f}, {-right, 0}, {width, wordHeight});
        auto& label = widgets::addLabel(tag.object(), "Word", key, t.caption);
        label.takesTouches = false;
        widgets::stretch(label.object(), wordInset * 0.5f, 4, wordInset * 0.5f, 4);
        widgets::fitWithin(label);
        localized(label, key);
        return tag;
    };
    auto& single =
        word("Single", "InventorySwitchThere", rightWidth + t.switchWidth + 2 * knobRoom, leftWidth);
    auto& multi = word("Multi", "InventorySwitchHere", 0, rightWidth);
    // The track only shows the knob: a touch on it, as anywhere on the row, presses the switch.
    auto& track = widgets::addImage(switchRow, "Track", "ui/slider_track");
    track.takesTouches = false;
    widgets::place(track.object(), {1, 0.5f}, {-rightWidth - knobRoom, 0}, {t.switchWidth, 56});
    auto& handleObject = track.object().addChild("Handle");
    auto& handle = ui::Rect::of(handleObject);
    handle.sizeDelta = {0, 0};
    auto& knob = widgets::addImage(handleObject, "Knob", "ui/slider_knob");
    knob.takesTouches = false;
    widgets::place(knob.object(), {0.5f, 0.5f}, {0, 0}, {60, 60});
    auto& scroll = track.object().add<ui::Scrollbar>();
    scroll.direction = engine::ui::Direction::LeftToRight;
    scroll.handle = handle;
    scroll.setHandleSize(0);
    scroll.interactable = false;
    auto& switchButton = switchRow.add<ui::Button>();
    widgets::givePressFeedback(switchButton);
    auto& switcher = switchRow.add<SwitchInventarLocalOrInventar>();
    switcher.scrollBar = scroll;
    switcher.button = switchButton;
    switcher.single = single;
    switcher.multi = multi;
    Ref<SwitchInventarLocalOrInventar> switcherRef(switcher);
    switchButton.onClick.add([switcherRef] {
        if (auto* s = switcherRef.tryGet()) s->Sw();
    });
    inv.switcher = switcher;
    hideWhileShown(*inv.pages[5], switchRow);

    // The preview of a card's slot, over everything.
    auto window =
        widgets::modal(root, {.name = "Preview", .sheet = "Box", .size = {1040, 760}, .sprig = false});
    auto& preview = *window.root;
    auto closePreview = window.close;
    auto& box = window.sheet;
    auto& previewPanel = preview.add<PanelPreView>();
    auto& plain = box.content->addChild("Plain");
    widgets::stretch(plain, 0, 130, 0, 0);
    auto only = previewItem(plain, "Item", {0, 60}, "PreviewNew", "New");
    previewPanel.favicon0 = only.picture;
    previewPanel.textFavicon0 = only.name;
    auto& replace = box.content->addChild("Replace");
    widgets::stretch(replace, 0, 130, 0, 0);
    auto now = previewItem(replace, "Placed", {-250, 60}, "PreviewNow", "Now");
    previewPanel.favicon1 = now.picture;
    previewPanel.textFavicon1 = now.name;
    auto& arrow = widgets::addImage(replace, "Arrow", "ui/icon_back");
    arrow.takesTouches = false;
    arrow.preserveAspect = true;
    arrow.object().localRotation = 180;
    widgets::place(arrow.object(), {0.5f, 0.5f}, {0, 90}, {72, 72});
    auto next = previewItem(replace, "New", {250, 60}, "PreviewNew", "New");
    previewPanel.favicon2 = next.picture;
    previewPanel.textFavicon2 = next.name;
    auto& confirm = preview.add<SetUProf>();
    confirm.inventar = adder;
    Ref<SetUProf> confirmRef(confirm);
    auto put = widgets::pillButton(
        *box.content, {.text = "Поставить на место", .width = 520, .onClick = [confirmRef, closePreview] {
                           closePreview();
                           if (auto* c = confirmRef.tryGet()) c->Set();
                       }});
    put.root->name = "Put";
    widgets::place(*put.root, {0.5f, 0}, {0, 10}, put.rect->sizeDelta);
    localized(*put.label, "InventoryPutHere");
    preview.setActive(false);
    inv.preview = preview;
    inv.confirm = confirm;

    // The shared references the cards and the preview reach.
    auto& pool = root.add<PoolObject>();
    pool.Inventar = panel;
    pool.Panelm1 = preview;
    pool.Panel11 = plain;
    pool.Panel21 = replace;

    panel.setActive(false);
    return inv;
}

void openInventory(const Inventory& inv, int location) {
    if (auto* p = inv.panel.tryGet()) p->setActive(true);
    if (auto* tabs = inv.tabs.tryGet()) tabs->select(location);
}

} // namespace scenes
