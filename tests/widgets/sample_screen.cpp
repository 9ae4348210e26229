/*
 * Builds one store screen out of the kit's parts, with its words passed in so that the same layout
 * can be tried in several languages. The two word functions fill the same structure, and
 * `buildSampleScreen` reads it by position: item names are paired by index with the pictures and
 * prices kept here. Parts are created on the canvas or inside the panel's content and then placed,
 * mostly at the size they report themselves.
 */
#include "sample_screen.h"

#include "engine/ui/image.h"
#include "widgets/kit.h"

namespace widgets::testing {

SampleWords englishWords() {
    return {{"Home", "Café", "Garden", "Tent"},
            {"Tables", "Plants", "Lamps"},
            {"Toadstool stool", "Acorn lamp", "Parlour fern", "Daisy jug", "Beehive lantern", "Moss rug"},
            "Music",
            "Sounds",
            "New lamps come on Sunday!",
            "Level 4"};
}

// Keeps the same number of entries in the same order as the English set. The second category has
// 24 characters against the 6 of "Plants", and it lands on the pill that also carries the badge.
SampleWords russianWords() {
    return {{"Дом", "Кафе", "Сад", "Палатка"},
            {"Столы", "Всё для уютного чаепития", "Лампы"},
            {"Табурет-мухомор", "Лампа-жёлудь", "Папоротник в горшке", "Кувшин с ромашками",
             "Торшер «Светлячок» из ивовых прутьев", "Моховой коврик"},
            "Музыка",
            "Звуки",
            "В воскресенье привезут лампы!",
            "Уровень 4"};
}

void buildSampleScreen(engine::Object& canvas, const SampleWords& w) {
    namespace ui = engine::ui;
    const Theme& t = theme();
    auto& back = addImage(canvas, "Backdrop", "");
    back.color = t.teal.light;
    stretch(back.object(), 0, 0, 0, 0);

    auto backButton = roundButton(canvas, {.icon = "ui/icon_back"});
    place(*backButton.root, {0, 1}, {28, -20}, {t.roundButtonSize, t.roundButtonSize});
    auto coins = coinCounter(canvas, 3200);
    place(*coins.root, {0, 1}, {28 + t.roundButtonSize + 20, -34}, coins.rect->sizeDelta);

    const float panelTop = 150;
    auto store = panel(canvas, {.closable = false});
    stretch(*store.root, 36, 24, 36, panelTop);
    // The panel's top lies 150 below the canvas top. The tab bar starts at 150 - tabHeight + 12,
    // so a bar of that height ends at 162, which is 12 inside the panel.
    auto tabs = tabBar(canvas, {.tabs = w.tabs, .selected = 1});
    // The selected tab reaches over the panel's top edge and joins it.
    place(*tabs.root, {1, 1}, {-90, -(panelTop - t.tabHeight + 12)}, tabs.rect->sizeDelta);

    auto& content = *store.content;
    const float column = 290;
    auto& side = content.addChild("Categories");
    // Stretching comes first because it sets both axes; the next lines then override x alone. The
    // column keeps the full height but becomes 290 wide at the left edge, its middle at 145.
    stretch(side, 0, 0, 0, 0);
    ui::Rect::of(side).anchorMax.x = 0;
    ui::Rect::of(side).sizeDelta.x = column;
    ui::Rect::of(side).anchoredPosition.x = column * 0.5f;
    // Distance used up from the column's top. It is negated when placing, as y grows upwards, and
    // each part adds its own height.
    float y = 0;
    for (std::size_t i = 0; i < w.categories.size(); ++i) {
        auto pill = pillButton(
            side,
            {.text = w.categories[i], .look = i == 0 ? PillLook::Gold : PillLook::Paper, .width = column});
        place(*pill.root, {0.5f, 1}, {0, -y}, pill.rect->sizeDelta);
        // Something new waits among the plants.
        if (i == 1) badge(*pill.root, BadgeKind::Count, 3);
        y += t.pillHeight + t.gap;
    }
    y += t.gap;
    auto& musicLine = side.addChild("Music");
    place(musicLine, {0.5f, 1}, {0, -y}, {column, 44});
    auto& music = addLabel(musicLine, "Label", w.music, t.caption);
    music.setAlignment(engine::text::HAlign::Left, engine::text::VAlign::Middle);
    fitWithin(music);
    y += 44;
    auto volume = slider(side, {.value = 0.65f, .width = column});
    place(*volume.root, {0.5f, 1}, {0, -y}, volume.rect->sizeDelta);
    y += t.sliderHeight;
    auto sounds = toggle(side, {.text = w.sounds, .on = true, .width = column});
    place(*sounds.root, {0.5f, 1}, {0, -y}, sounds.rect->sizeDelta);
    auto tip = bubble(side, {.text = w.bubble, .width = column, .tail = TailSide::Left});
    // Anchored to the column's bottom, so it does not follow the running `y`.
    place(*tip.root, {0.5f, 0}, {0, 0}, tip.rect->sizeDelta);

    auto cards = grid(content, {.spacing = 22});
    stretch(*cards.root, column + t.padding * 0.5f, 0, 0, 0);
    const char* pictures[] = {"items/toadstool_stool", "items/acorn_lamp",      "items/fern_pot",
                              "items/daisy_jug",       "items/beehive_lantern", "items/moss_rug"};
    const std::int64_t prices[] = {0, 450, 180, 220, 1200, 2600};
    // Names, pictures and prices share this index, so `w.items` must hold at least six entries.
    // Index 0 is owned and index 4 locked.
    for (int i = 0; i < 6; ++i) {
        CardState state = i == 0 ? CardState::Owned : i == 4 ? CardState::Locked : CardState::ForSale;
        card(*cards.content, {.name = w.items[static_cast<std::size_t>(i)],
                              .picture = pictures[i],
                              .price = prices[i],
                              .state = state,
                              .lockedText = w.locked});
    }
}

} // namespace widgets::testing
