// The calendar's shape:
//
//   Daily gifts   0 Backdrop (closes)   1 Panel (wobbles as it opens) → Title, Close, Content
//   Content    Day1 … Day7, then Last (the closing page, over the tiles)
//   a day      the button; 0 Label ("Day 1")   1 Gift   2 LockedState   3 ClaimableState   4 ClaimedState

#include "scenes/calendar.h"

#include "engine/render/assets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "items/item_tables.h"
#include "items/location_tint.h"
#include "progress/daily_reward.h"
#include "shell/pool_object.h"
#include "widgets/kit.h"

namespace scenes {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Ref;
using engine::Vec2;

constexpr Vec2 sheetSize{1120, 760};
constexpr Vec2 tileSize{226, 250};
constexpr float tileGap = 24;
constexpr float labelHeight = 52, tagHeight = 58, iconSize = 56;

/// Writes the calendar's texts in the language of the moment each time it opens: it is made before
/// any language is read.
class CalendarTexts : public engine::Component {
public:
    std::vector<std::pair<Ref<ui::Label>, std::string>> labels;

    void onEnable() override {
        for (auto& [label, key] : labels) {
            auto* l = label.tryGet();
            if (!l) continue;
            try {
                l->text = PoolObject::localizedText.Text(key);
            } catch (const std::exception&) {
                engine::reportMissing("text", key);
            }
        }
    }
};

/// The texts of the calendar being built.
CalendarTexts* texts = nullptr;

void translate(ui::Label& label, const char* key) {
    if (texts) texts->labels.emplace_back(label, key);
}

ui::Image& image(Object& parent, const std::string& name, const std::string& sprite, bool sliced = false) {
    auto& i = widgets::addImage(parent, name, sprite);
    i.takesTouches = false;
    if (sliced)
        i.type = ui::Image::Type::Sliced;
    else
        i.preserveAspect = true;
    return i;
}

/// The pictures of a day's gift, side by side in `gift`.
void buildGift(Object& gift, const RewardButtonManager::Gift& g) {
    const auto& t = widgets::theme();
    std::vector<std::pair<std::string, std::string>> parts; // picture, caption
    for (int id : g.items)
        if (const auto* item = items::ItemTables::shared().item(id)) parts.push_back({item->picture, ""});
    if (g.coins > 0) parts.push_back({"ui/coin", widgets::groupDigits(g.coins)});
    if (g.tokens > 0) parts.push_back({"ui/token", "+" + std::to_string(g.tokens)});
    float width = ui::Rect::of(gift).sizeDelta.x / static_cast<float>(std::max<std::size_t>(1, parts.size()));
    float height = ui::Rect::of(gift).sizeDelta.y;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto& [picture, caption] = parts[i];
        auto& slot = gift.addChild("Part " + std::to_string(i));
        widgets::place(slot, {0, 0.5f}, {width * static_cast<float>(i), 0}, {width, height});
        auto& p = image(slot, "Picture", picture);
        if (caption.empty()) {
            widgets::stretch(p.object(), 0, 0, 0, 0);
            continue;
        }
        // Coins and tokens: the coin with its amount beside it.
        auto& label = widgets::addLabel(slot, "Amount", caption, t.heading);
        label.takesTouches = false;
        float textWidth = std::min(widgets::measureText(caption, t.heading).x + 8, width - iconSize - 4);
        float start = (width - iconSize - 4 - textWidth) * 0.5f;
        widgets::place(p.object(), {0, 0.5f}, {start, 0}, {iconSize, iconSize});
        widgets::place(label.object(), {0, 0.5f}, {start + iconSize + 4, 0}, {textWidth, 56});
        widgets::fitWithin(label);
    }
}

Object& buildDay(Object& content, int index, Vec2 at, Vec2 size) {
    const auto& t = widgets::theme();
    auto& assets = engine::render::assets();
    auto& day = content.addChild("Day" + std::to_string(index + 1));
    widgets::place(day, {0, 0.5f}, at, size);
    auto& face = day.add<ui::Image>();
    face.setSprite(assets.sprite("ui/card"));
    face.type = ui::Image::Type::Sliced;
    widgets::givePressFeedback(day.add<ui::Button>());

    // 0: the day's name
    auto& label = widgets::addLabel(day, "Label", "", t.heading);
    label.takesTouches = false;
    widgets::place(label.object(), {0.5f, 1}, {0, -14}, {size.x - 32, labelHeight});
    widgets::fitWithin(label);

    // 1: the gift
    auto& gift = day.addChild("Gift");
    widgets::place(gift, {0.5f, 1}, {0, -14 - labelHeight},
                   {size.x - 36, size.y - labelHeight - tagHeight - 44});
    buildGift(gift, RewardButtonManager::Gifts()[static_cast<std::size_t>(index)]);

    // 2: waiting: a veil and a lock
    auto& locked = day.addChild("LockedState");
    widgets::stretch(locked, 0, 0, 0, 0);
    auto& veil = image(locked, "Veil", "ui/card_well", true);
    veil.color = {t.paper.light.r, t.paper.light.g, t.paper.light.b, 0.6f};
    widgets::stretch(veil.object(), 10, 10, 10, 10);
    auto& lock = image(locked, "Lock", "ui/icon_lock");
    widgets::place(lock.object(), {0.5f, 0}, {0, 18}, {tagHeight, tagHeight});

    // 3: to be taken: the gold tag
    auto& claimable = day.addChild("ClaimableState");
    widgets::stretch(claimable, 0, 0, 0, 0);
    claimable.setActive(false);
    auto& tag = claimable.addChild("Take");
    widgets::place(tag, {0.5f, 0}, {0, 18}, {std::min(size.x - 40, 200.0f), tagHeight});
    auto& tagFace = image(tag, "Face", "ui/tag_gold", true);
    widgets::stretch(tagFace.object(), 0, 0, 0, 0);
    auto& take = widgets::addLabel(tag, "Text", "", t.caption);
    take.takesTouches = false;
    widgets::stretch(take.object(), 14, 8, 14, 6);
    widgets::fitWithin(take);
    translate(take, "CalendarTake");

    // 4: taken: the tile in its gift's colour and the check
    auto& claimed = day.addChild("ClaimedState");
    widgets::stretch(claimed, 0, 0, 0, 0);
    claimed.setActive(false);
    auto& tint = image(claimed, "Tint", "ui/card_well_owned", true);
    tint.color = {1, 1, 1, 0.55f};
    widgets::stretch(tint.object(), 10, 10, 10, 10);
    auto& check = image(claimed, "Check", "ui/check_badge");
    widgets::place(check.object(), {0.5f, 0}, {0, 18}, {tagHeight, tagHeight});
    return day;
}

} // namespace

Calendar buildCalendar(Object& canvas, DailyRewardManager& manager) {
    const auto& t = widgets::theme();
    auto& root = canvas.addChild("Daily gifts");
    widgets::stretch(root, 0, 0, 0, 0);
    root.setActive(false);
    texts = &root.add<CalendarTexts>();
    Ref<Object> self(root);
    auto close = [self] {
        if (auto* r = self.tryGet()) r->setActive(false);
    };

    auto& dim = widgets::addImage(root, "Backdrop", "");
    dim.color = {t.ink.r, t.ink.g, t.ink.b, 0.45f};
    widgets::stretch(dim.object(), 0, 0, 0, 0);
    auto& dimButton = dim.object().add<ui::Button>();
    dimButton.pressedScale = 1;
    dimButton.onClick.add(close);

    auto sheet = widgets::panel(root, {.title = " ", .onClose = close, .sprig = true});
    translate(*sheet.title, "CalendarTitle");
    sheet.root->name = "Panel";
    widgets::place(*sheet.root, {0.5f, 0.5f}, {0, 0}, sheetSize);
    sheet.root->add<DailyRewardPanel>();
    auto& content = *sheet.content;

    auto& buttons = root.add<RewardButtonManager>();
    buttons.rewardManager = manager;
    // Days 1 to 4 along the top, 5 and 6 below them, and the big seventh beside those.
    const float width = 4 * tileSize.x + 3 * tileGap;
    const float left = (sheetSize.x - 2 * t.padding - width) * 0.5f;
    for (int i = 0; i < DailyRewardData::TotalDays; ++i) {
        int row = i < 4 ? 0 : 1;
        int column = i < 4 ? i : i - 4;
        Vec2 size = i == 6 ? Vec2{2 * tileSize.x + tileGap, tileSize.y} : tileSize;
        // The tiles' left edges, their middles above and below the content's middle.
        Vec2 at{left + column * (tileSize.x + tileGap), (row == 0 ? 1 : -1) * (tileSize.y + tileGap) * 0.5f};
        auto& day = buildDay(content, i, at, size);
        buttons.rewardButtons.emplace_back(day);
        buttons.rewardButtonsText.emplace_back(day.child("Label"));
    }

    // The closing page, after the seventh day.
    auto& last = content.addChild("Last");
    widgets::stretch(last, 0, 0, 0, 0);
    auto& page = image(last, "Page", "ui/card", true);
    widgets::stretch(page.object(), 0, 0, 0, 0);
    page.takesTouches = true;
    auto& fern = image(last, "Fern", "ui/fern");
    widgets::place(fern.object(), {0.5f, 1}, {0, -40}, {220, 220});
    auto& thanks = widgets::addLabel(last, "Text", "", t.heading);
    translate(thanks, "CalendarDone");
    thanks.takesTouches = false;
    widgets::place(thanks.object(), {0.5f, 0}, {0, 150}, {width - 80, 200});
    widgets::fitWithin(thanks);
    auto ok = widgets::pillButton(last, {.text = "Lovely", .width = 320, .onClick = close});
    ok.root->name = "Done";
    // Its label is written later, in the language of the day: it takes the whole pill.
    widgets::stretch(ok.label->object(), t.labelInset, 18, t.labelInset, 6);
    translate(*ok.label, "CalendarDoneButton");
    widgets::place(*ok.root, {0.5f, 0}, {0, 24}, ok.rect->sizeDelta);
    last.setActive(false);
    buttons.lastPanel = last;
    texts = nullptr;
    return {root, last};
}

} // namespace scenes
