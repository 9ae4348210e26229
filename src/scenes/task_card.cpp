#include "scenes/task_card.h"

#include "engine/render/assets.h"
#include "engine/ui/button.h"
#include "items/item_tables.h"
#include "progress/task_manager.h"
#include "progress/task_table.h"
#include "shell/localized_text.h"
#include "widgets/kit.h"

#include <string>

namespace scenes {

namespace {

using engine::Object;
using engine::Ref;
using engine::Vec2;
namespace ui = engine::ui;

constexpr float sheetWidth = 1300;
constexpr float sheetHeight = 880;
constexpr float titleSpace = 150; ///< above the body: the title and the close button
constexpr float goalsWidth = 750; ///< the left column: the goal lines
constexpr float headingHeight = 64;
constexpr float lineHeight = 104;
constexpr float lineGap = 14;
constexpr float iconWell = 80;
constexpr float tickSize = 64;
constexpr float rewardHeight = 84;

/// Reads its image's picture when it is first shown, so that ninety hidden cards load nothing.
class PictureOnShow : public engine::Component {
public:
    std::string picture;
    void onEnable() override {
        auto* image = object().find<ui::Image>();
        if (!image || image->sprite() || picture.empty()) return;
        image->setSprite(engine::render::assets().sprite(picture));
    }
};

ui::Image& picture(Object& parent, const char* name, const std::string& sprite, Vec2 anchor, Vec2 offset,
                   float size) {
    auto& image = widgets::addImage(parent, name, "");
    image.preserveAspect = true;
    image.takesTouches = false;
    image.object().add<PictureOnShow>().picture = sprite;
    widgets::place(image.object(), anchor, offset, {size, size});
    return image;
}

ui::Label& text(Object& parent, const char* name, const std::string& key, const engine::text::Style& style,
                engine::text::HAlign align = engine::text::HAlign::Left) {
    auto& label = widgets::addLabel(parent, name, "", style);
    label.style.align = align;
    widgets::fitWithin(label);
    label.object().add<shell::LocalizedText>(key);
    return label;
}

/// A goal line: its picture in a paper well, what to do, and the ring that its tick fills. The tick
/// is child 2, where the task manager looks for it.
void goalLine(Object& card, int index, const progress::Goal& goal) {
    const auto& t = widgets::theme();
    auto& line = widgets::addImage(card, "Line" + std::to_string(index), "ui/card");
    line.takesTouches = false;
    float y = -(headingHeight + t.gap) - (index - 1) * (lineHeight + lineGap);
    widgets::place(line.object(), {0, 1}, {0, y}, {goalsWidth, lineHeight});

    auto& well = widgets::addImage(line.object(), "Icon", "ui/card_well");
    well.takesTouches = false;
    widgets::place(well.object(), {0, 0.5f}, {14, 0}, {iconWell, iconWell});
    picture(well.object(), "Picture", progress::goalIcon(goal), {0.5f, 0.5f}, {0, 0}, iconWell - 14);

    auto& words = text(line.object(), "Text", progress::goalText(goal), t.caption);
    const float textLeft = 14 + iconWell + t.gap;
    // Clear of the strip's outline and its shaded lower edge.
    widgets::stretch(words.object(), textLeft, 14, tickSize + 2 * t.gap, 10);

    // 2: the tick; 3: the ring around it, which alone says that the line is still to do.
    auto& tick = widgets::addImage(line.object(), "Tick", "ui/check_badge");
    tick.takesTouches = false;
    widgets::place(tick.object(), {1, 0.5f}, {-t.gap, 0}, {tickSize, tickSize});
    tick.object().setActive(false);
    auto& ring = widgets::addImage(line.object(), "Ring", "ui/tick_ring");
    ring.takesTouches = false;
    widgets::place(ring.object(), {1, 0.5f}, {-t.gap, 0}, {tickSize, tickSize});
}

/// The rewards' words, a little smaller than the goals': item names run long.
engine::text::Style rewardStyle() {
    auto style = widgets::theme().caption;
    style.size = 28;
    return style;
}

/// One reward: its picture and what it is.
void rewardRow(Object& box, int index, const std::string& icon, const std::string& key,
               const std::string& plain) {
    const auto& t = widgets::theme();
    auto& row = box.addChild("Reward" + std::to_string(index));
    widgets::place(row, {0.5f, 1}, {0, -70 - index * (rewardHeight + 6)}, {0, rewardHeight});
    auto& rect = ui::Rect::of(row);
    rect.anchorMin.x = 0;
    rect.anchorMax.x = 1;
    rect.sizeDelta.x = -2 * t.gap;
    rect.anchoredPosition.x = 0;
    picture(row, "Picture", icon, {0, 0.5f}, {0, 0}, rewardHeight - 16);
    auto& words = key.empty() ? [&]() -> ui::Label& {
        auto& l = widgets::addLabel(row, "Text", plain, t.heading);
        l.style.align = engine::text::HAlign::Left;
        widgets::fitWithin(l);
        return l;
    }()
        : text(row, "Text", key, rewardStyle());
    widgets::stretch(words.object(), rewardHeight - 16 + t.gap, 0, 0, 0);
}

/// The rewards of task `n` in a paper well: coins, goods, and the toy-machine token.
void rewards(Object& panel, const progress::Task& task, float height) {
    const auto& t = widgets::theme();
    auto& box = widgets::addImage(panel, "Rewards", "ui/card_well");
    box.takesTouches = false;
    widgets::place(box.object(), {1, 1}, {0, 0},
                   {sheetWidth - 2 * t.padding - goalsWidth - 2 * t.gap, height});
    auto& caption = text(box.object(), "Caption", "TaskRewards", t.heading, engine::text::HAlign::Center);
    widgets::place(caption.object(), {0.5f, 1}, {0, -10}, {300, 56});

    int row = 0;
    if (task.coins > 0) rewardRow(box.object(), row++, "ui/coin", "", std::to_string(task.coins));
    for (const auto& good : task.goods) {
        using K = progress::GoodKind;
        switch (good.kind) {
        case K::Item:
        case K::GrantedItem: {
            const auto* item = items::ItemTables::shared().item(good.number);
            rewardRow(box.object(), row++, item ? item->picture : "ui/goal_medal",
                      std::to_string(good.number), "");
            break;
        }
        case K::Cocktail:
            rewardRow(box.object(), row++, "ui/goal_blender", "TaskRewardCocktail", "");
            break;
        case K::LakeDecoration:
            rewardRow(box.object(), row++, "ui/goal_lake", "TaskRewardLake" + std::string(good.name), "");
            break;
        case K::FishSkin:
            rewardRow(box.object(), row++, "ui/goal_lake", "TaskRewardFishSkin", "");
            break;
        case K::Flag:
            rewardRow(box.object(), row++,
                      good.name.starts_with("Holod") ? "ui/reward_fridge" : "ui/goal_coffee",
                      "TaskReward" + std::string(good.name), "");
            break;
        }
    }
    rewardRow(box.object(), row, "ui/token", "TaskRewardToken", "");
}

/// The panel of task `n`, named as its baselines are stored: "task0" for the first.
Object& taskPanel(Object& body, int n, Ref<TaskManager> manager) {
    const auto& t = widgets::theme();
    const auto& task = progress::task(n);
    auto& panel = body.addChild("task" + std::to_string(n - 1));
    widgets::stretch(panel, 0, 0, 0, 0);

    // 0: the goal card
    auto& card = panel.addChild("Goals");
    widgets::stretch(card, 0, 0, 0, 0);
    auto& heading = card.addChild("Heading");
    widgets::place(heading, {0, 1}, {0, 0}, {goalsWidth, headingHeight});
    auto& todo = text(heading, "Text", "TaskGoals", t.heading);
    widgets::stretch(todo.object(), t.gap, 0, 200, 0);
    auto& number = widgets::addImage(heading, "Number", "ui/tag_gold");
    number.takesTouches = false;
    widgets::place(number.object(), {1, 0.5f}, {0, 0}, {180, t.smallPillHeight});
    auto& numberText = widgets::addLabel(number.object(), "Text", std::to_string(n) + " / 90", t.caption);
    widgets::fitWithin(numberText);
    for (std::size_t i = 0; i < task.goals.size(); ++i)
        goalLine(card, static_cast<int>(i) + 1, task.goals[i]);

    const float rightWidth = sheetWidth - 2 * t.padding - goalsWidth - 2 * t.gap;
    // The pending mark, then last the claim button, at the foot of the right column.
    auto& pending = widgets::addImage(card, "Pending", "ui/tag_paper");
    pending.takesTouches = false;
    widgets::place(pending.object(), {1, 0}, {0, 0}, {rightWidth, t.pillHeight});
    // A lock before the words: the claim opens once every line is ticked.
    auto& lock = widgets::addImage(pending.object(), "Lock", "ui/icon_lock");
    lock.takesTouches = false;
    lock.preserveAspect = true;
    widgets::place(lock.object(), {0, 0.5f}, {t.labelInset, 0}, {48, 48});
    auto& wait = text(pending.object(), "Text", "TaskPending", t.button, engine::text::HAlign::Center);
    widgets::stretch(wait.object(), t.labelInset + 48 + t.gap, 0, t.labelInset, 0);
    auto claim =
        widgets::pillButton(card, {.text = "", .look = widgets::PillLook::Gold, .width = rightWidth});
    claim.root->name = "Claim";
    widgets::place(*claim.root, {1, 0}, {0, 0}, claim.rect->sizeDelta);
    // The label is made before its language's text: give it the pill's width to fit into.
    widgets::stretch(claim.label->object(), t.labelInset, 0, t.labelInset, 0);
    widgets::fitWithin(*claim.label);
    claim.label->object().add<shell::LocalizedText>("TaskClaim");
    claim.button->onClick.add([manager, n] {
        if (auto* m = manager.tryGet()) m->claim(n);
    });
    claim.root->setActive(false);

    // 1: a spare that every evaluation hides; 2: the rewards
    panel.addChild("Spare").setActive(false);
    rewards(panel, task, sheetHeight - t.padding - titleSpace - t.pillHeight - t.gap);
    panel.setActive(false);
    return panel;
}

} // namespace

TaskCard buildTaskCard(Object& canvas, Ref<Object> hud) {
    const auto& t = widgets::theme();
    // The sheet is lifted clear of the toast's strip along the bottom (up to 150), where the claim's
    // reward is told: the toast then covers none of the card's controls, whatever the window's shape.
    auto window = widgets::modal(
        canvas, {.name = "TaskCard", .size = {sheetWidth, sheetHeight}, .offset = {0, 52}, .onClosed = [hud] {
                     if (auto* h = hud.tryGet()) h->setActive(true);
                 }});
    auto& root = *window.root;
    auto& sheet = window.sheet;
    auto& title = text(*sheet.root, "Title", "TaskTitle", t.title, engine::text::HAlign::Center);
    widgets::place(title.object(), {0.5f, 1}, {0, -44},
                   {sheetWidth - 2 * (t.minTouch + t.padding), t.title.size * 1.4f});

    auto& body = sheet.root->addChild("Body");
    widgets::stretch(body, t.padding, t.padding, t.padding, titleSpace);

    // The manager sits on the sheet, so that showing the card evaluates it.
    auto& manager = sheet.root->add<TaskManager>();
    Ref<TaskManager> managerRef(manager);
    for (int n = 1; n <= progress::taskCount; ++n) manager.tasks[n - 1] = taskPanel(body, n, managerRef);

    // While today's task is done: a lily in bloom and when the next task comes.
    auto& back = text(body, "TextBack", "TaskWaiting", t.heading, engine::text::HAlign::Center);
    widgets::place(back.object(), {0.5f, 0.5f}, {0, -60}, {900, 160});
    picture(back.object(), "Picture", "ui/lily_pad_bloom", {0.5f, 1}, {0, 190}, 180);
    back.object().setActive(false);
    manager.textBack = back;

    root.setActive(false);
    return {root, managerRef};
}

void openTaskCard(const TaskCard& card) {
    if (auto* o = card.root.tryGet()) o->setActive(true);
}

} // namespace scenes
