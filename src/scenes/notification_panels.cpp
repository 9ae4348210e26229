// The reminders' panels:
//
//   Notification request   0 Backdrop   1 Panel → Title, Close, Clock, Text, Allow, Later
//   settings row           Switch (ToggleButton: Grooves On/Off, Track → Handle → Knob), Time (shown while
//   on) Reminder time          0 Backdrop   1 Panel → Title, Close, Label, Hour, Minute, Set, Reset

#include "scenes/notification_panels.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "services/notifications/notification_permission.h"
#include "services/notifications/notification_timer.h"
#include "shell/localized_text.h"
#include "widgets/kit.h"

namespace scenes {

namespace {

namespace ui = engine::ui;
using engine::Object;
using engine::Ref;

// The title, picture and text are placed from the sheet's top edge and the pills from its bottom
// edge, so a smaller height here pushes the two groups together rather than scaling them.
constexpr engine::Vec2 requestSize{940, 600};
constexpr engine::Vec2 timeSize{1000, 700};

// Keeps a touch target plus the padding free on both sides, so the title stays centred and clear
// of the corners. The label is created empty; its words come from the LocalizedText under `key`.
ui::Label& title(Object& sheet, float width, const char* key) {
    const auto& t = widgets::theme();
    auto& l = widgets::addLabel(sheet, "Title", "", t.title);
    widgets::place(l.object(), {0.5f, 1}, {0, -44},
                   {width - 2 * (t.minTouch + t.padding), t.title.size * 1.4f});
    widgets::fitWithin(l);
    l.object().add<shell::LocalizedText>(key);
    return l;
}

} // namespace

// Builds the whole invitation first and deactivates its root last, so the caller gets a finished
// but hidden object and shows it by activating it.
Object& buildNotificationRequest(Object& canvas, Ref<NotificationPermissionManager> manager) {
    const auto& t = widgets::theme();
    auto window =
        widgets::modal(canvas, {.name = "Notification request", .sheet = "Panel", .size = requestSize});
    auto& root = *window.root;
    auto& sheet = window.sheet;
    auto hide = window.close;
    title(*sheet.root, requestSize.x, "NotificationRequestTitle");

    auto& clock = widgets::addImage(*sheet.root, "Clock", "hud/icon_clock");
    clock.takesTouches = false;
    clock.preserveAspect = true;
    widgets::place(clock.object(), {0.5f, 1}, {0, -138}, {112, 112});
    auto& text = widgets::addLabel(*sheet.root, "Text", "", t.body);
    // The message wraps inside a fixed box and is then fitted to it, so a longer translation has
    // to share the same 190 units of height.
    text.style.wrap = true;
    widgets::place(text.object(), {0.5f, 1}, {0, -262}, {requestSize.x - 2 * (t.padding + 40), 190});
    widgets::fitWithin(text);
    text.object().add<shell::LocalizedText>("NotificationRequestText");

    const float pillWidth = 340;
    // Allowing asks the device, and the invitation has done its work either way.
    auto allow = widgets::pillButton(
        *sheet.root, {.text = "Разрешить", .look = widgets::PillLook::Gold, .width = pillWidth});
    allow.root->name = "Allow";
    // Half of a pill plus half of the gap puts the two pills exactly one gap apart about the
    // centre. With a gap of 20 the offset is 180, so this pill covers 10 to 350 and Later mirrors
    // it.
    widgets::place(*allow.root, {0.5f, 0}, {(pillWidth + t.gap) / 2, t.padding + 10}, allow.rect->sizeDelta);
    allow.label->object().add<shell::LocalizedText>("NotificationRequestAllow");
    // The handler outlives this function, so it holds copies of `manager` and `hide`. The manager
    // is looked up at the press; if it is gone by then, the press only closes the panel.
    allow.button->onClick.add([manager, hide] {
        hide();
        if (auto* m = manager.tryGet()) m->RequestPermissionFromUIButton();
    });
    auto later = widgets::pillButton(
        *sheet.root, {.text = "Не сейчас", .look = widgets::PillLook::Paper, .width = pillWidth});
    later.root->name = "Later";
    widgets::place(*later.root, {0.5f, 0}, {-(pillWidth + t.gap) / 2, t.padding + 10}, later.rect->sizeDelta);
    later.label->object().add<shell::LocalizedText>("NotificationRequestLater");
    // Declining runs the same close function and nothing else: no answer is recorded here.
    later.button->onClick.add(hide);

    root.setActive(false);
    return root;
}

namespace {

/// The sliding switch: the two grooves, one opaque at a time, and the knob on a scroll bar's track.
ToggleButton& slidingSwitch(Object& parent) {
    const auto& t = widgets::theme();
    // Every measure of the drawn switch is a fraction of a 144 by 88 shape, so it scales with the
    // theme's width. A width of 180 gives a height of 110, a knob of 70 and track insets of 52.5.
    // Keep the float first in these products: 88 / 144 on its own is integer division and gives
    // zero.
    const float w = t.switchWidth, h = w * 88 / 144;
    auto& root = parent.addChild("Switch");
    widgets::place(root, {0, 0.5f}, {0, 0}, {w, t.minTouch});
    // This invisible image catches the touches for the button over the full touch height. The
    // grooves and the knob are set to let touches through, so without it a press would find
    // nothing to hit.
    auto& hit = root.add<ui::Image>();
    hit.color = engine::colors::clear;
    auto& button = root.add<ui::Button>();
    widgets::givePressFeedback(button);

    auto& toggle = root.add<ToggleButton>();
    auto& off = widgets::addImage(root, "Off", "ui/switch_groove_off");
    off.takesTouches = false;
    widgets::place(off.object(), {0.5f, 0.5f}, {0, 0}, {w, h});
    auto& on = widgets::addImage(root, "On", "ui/switch_groove_on");
    on.takesTouches = false;
    widgets::place(on.object(), {0.5f, 0.5f}, {0, 0}, {w, h});
    // `single` takes the On groove and `multi` the Off one, which the names do not tell. Both
    // grooves have the same place and size, so only their opacity decides which is seen.
    toggle.single = on;
    toggle.multi = off;

    // The knob's middle runs between the groove's round ends; it is as tall as the groove's inside.
    const float knob = h * 56 / 88;
    auto& track = root.addChild("Track");
    widgets::stretch(track, w * 42 / 144, 0, w * 42 / 144, 0);
    auto& bar = track.add<ui::Scrollbar>();
    bar.direction = ui::Direction::LeftToRight;
    // The bar only positions the knob and cannot be dragged; presses belong to the button on the
    // root.
    bar.interactable = false;
    // The bar spans its handle over the stretched part of the track only (nothing at rest); the
    // knob reaches half its width beyond the handle on either side.
    auto& handle = track.addChild("Handle");
    auto& hr = ui::Rect::of(handle);
    hr.anchorMin = {0, 0.5f};
    hr.anchorMax = {0, 0.5f};
    hr.sizeDelta = {0, knob};
    // Raises the knob slightly above the groove's middle, by 5 units when the groove is 110 high.
    hr.anchoredPosition = {0, h * 4 / 88};
    auto& k = widgets::addImage(handle, "Knob", "ui/switch_knob");
    k.takesTouches = false;
    auto& kr = ui::Rect::of(k.object());
    kr.anchorMin = {0, 0};
    kr.anchorMax = {1, 1};
    // With the anchors stretched over the handle, this size is added to the handle's own: the
    // width is 0 + knob and the height knob + 0, which keeps the knob square although the handle
    // has no width.
    kr.sizeDelta = {knob, 0};
    kr.anchoredPosition = {0, 0};
    bar.handle = hr;
    bar.setHandleSize(0);
    toggle.scrollBar = bar;
    toggle.button = button;
    return toggle;
}

/// A slider row of the time panel: its name on the left, the slider, its value on the right.
ui::Slider& timeRow(Object& content, const char* name, const char* key, float y, float width, float maxValue,
                    Ref<ui::Label>& value) {
    const auto& t = widgets::theme();
    auto& row = content.addChild(name);
    widgets::place(row, {0.5f, 1}, {0, y}, {width, 120});
    auto& label = widgets::addLabel(row, "Label", "", t.heading);
    label.style.align = engine::text::HAlign::Left;
    widgets::place(label.object(), {0, 0.5f}, {0, 0}, {220, 110});
    widgets::fitWithin(label);
    label.object().add<shell::LocalizedText>(key);
    const float valueWidth = 190;
    // The slider gets what the 220 wide name, the value and two gaps leave over. In a row of 920
    // with gaps of 20 that is 470: it runs from 240 to 710, and the value from 730 to 920.
    auto s = widgets::slider(
        row,
        {.value = 0, .minValue = 0, .maxValue = maxValue, .width = width - 220 - valueWidth - 2 * t.gap});
    // Hours and minutes are whole, so the slider stops only at the integers from 0 to `maxValue`,
    // both included.
    s.slider->wholeNumbers = true;
    widgets::place(*s.root, {0, 0.5f}, {220 + t.gap, 0}, s.rect->sizeDelta);
    auto& v = widgets::addLabel(row, "Value", "", t.body);
    v.style.wrap = false;
    widgets::place(v.object(), {1, 0.5f}, {0, 0}, {valueWidth, 110});
    // Hands the still empty value label back through the reference, for the caller to give to the
    // component that goes with this slider.
    value = v;
    return *s.slider;
}

} // namespace

// The parts live in two trees: the switch and the time button in `row`, the time panel under
// `overlay`. They are tied together only by references and click handlers.
ReminderControls buildReminderControls(Object& row, float width, Object& overlay) {
    const auto& t = widgets::theme();
    auto& holder = row.addChild("Reminders");
    widgets::place(holder, {1, 0.5f}, {0, 0}, {width, t.minTouch});
    auto& toggle = slidingSwitch(holder);
    auto& game = toggle.object().add<NotificationToggleButton>();
    game.toggle = toggle;

    // The time panel.
    auto window = widgets::modal(
        overlay, {.name = "Reminder time", .sheet = "Panel", .size = timeSize, .sprig = false});
    auto& panelRoot = *window.root;
    auto& sheet = window.sheet;
    auto hide = window.close;
    title(*sheet.root, timeSize.x, "NotificationTimeTitle");
    auto& timer = sheet.root->add<NotificationTimer>();
    auto& shown = widgets::addLabel(*sheet.root, "Label", "", t.heading);
    widgets::place(shown.object(), {0.5f, 1}, {0, -160}, {timeSize.x - 2 * t.padding, 80});
    widgets::fitWithin(shown);
    timer.text = shown;
    const float rowWidth = timeSize.x - 2 * t.padding;
    Ref<ui::Label> hourValue, minuteValue;
    auto& hourSlider = timeRow(*sheet.root, "Hour", "NotificationTimeHour", -290, rowWidth, 23, hourValue);
    // With the minutes left at the 0 from timeRow, the panel starts at 9:00. The value is set
    // without notifying, so this default does not count as a choice by the player.
    hourSlider.setValueWithoutNotify(9);
    auto& hours = sheet.root->add<TimeHourSlider>();
    hours.hourSlider = hourSlider;
    hours.hourText = hourValue;
    // Both slider components point to this one timer, which the Set and Reset buttons also act on.
    hours.notificationTimer = timer;
    auto& minuteSlider =
        timeRow(*sheet.root, "Minute", "NotificationTimeMinute", -420, rowWidth, 59, minuteValue);
    auto& minutes = sheet.root->add<TimeMinuteSlider>();
    minutes.minuteSlider = minuteSlider;
    minutes.minuteText = minuteValue;
    minutes.notificationTimer = timer;

    const float pillWidth = 340;
    Ref<NotificationTimer> timerRef(timer);
    auto set = widgets::pillButton(
        *sheet.root, {.text = "Сохранить", .look = widgets::PillLook::Gold, .width = pillWidth});
    set.root->name = "Set";
    widgets::place(*set.root, {0.5f, 0}, {(pillWidth + t.gap) / 2, t.padding + 10}, set.rect->sizeDelta);
    set.label->object().add<shell::LocalizedText>("NotificationTimeSet");
    // The time is set before the panel closes, while the sheet holding the timer and the sliders
    // is still active. Reset keeps the same order.
    set.button->onClick.add([timerRef, hide] {
        if (auto* x = timerRef.tryGet()) x->SetTime();
        hide();
    });
    auto reset = widgets::pillButton(
        *sheet.root, {.text = "Как играю", .look = widgets::PillLook::Paper, .width = pillWidth});
    reset.root->name = "Reset";
    widgets::place(*reset.root, {0.5f, 0}, {-(pillWidth + t.gap) / 2, t.padding + 10}, reset.rect->sizeDelta);
    reset.label->object().add<shell::LocalizedText>("NotificationTimeReset");
    reset.button->onClick.add([timerRef, hide] {
        if (auto* x = timerRef.tryGet()) x->UnSetTime();
        hide();
    });
    panelRoot.setActive(false);

    // The time button shows only while the switch stands fully on.
    auto time = widgets::pillButton(holder, {.text = "Время",
                                             .look = widgets::PillLook::Paper,
                                             .icon = "hud/icon_clock",
                                             .width = width - t.switchWidth - 2 * t.gap});
    time.root->name = "Time";
    // The button hangs on the right edge and the switch on the left, which leaves two gaps between
    // them. For a width of 560, a switch of 180 and gaps of 20, the button is 340 wide and starts
    // at 220.
    widgets::place(*time.root, {1, 0.5f}, {0, 0}, time.rect->sizeDelta);
    time.label->object().add<shell::LocalizedText>("NotificationTimeButton");
    Ref<Object> panelRef(panelRoot);
    // The panel belongs to `overlay` and may be destroyed apart from this row, so the handler
    // checks its reference at each press.
    time.button->onClick.add([panelRef] {
        if (auto* p = panelRef.tryGet()) p->setActive(true);
    });
    // The rule sits on the holder, not on the button it shows and hides, so it stays active while
    // the button is hidden. It is given the scroll bar, so it follows the knob's position.
    auto& rule = holder.add<SpecialButtonTimer>();
    rule.slider = toggle.scrollBar;
    rule.button = time.root;
    return {game, panelRoot};
}

} // namespace scenes
