/*
 * Turns two slider positions into a stored time of day. Each slider reports its rounded value and
 * display text to NotificationTimer, which holds them in memory and rebuilds its label on every
 * update; the store changes only through SetTime and UnSetTime. The sliders read the store when
 * they start and when they are enabled again, and a stored -1 leaves them where they stand.
 * SpecialButtonTimer works apart from these and ties an object's visibility to a scroll bar.
 */
#include "services/notifications/notification_timer.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/alert_tablo.h"
#include "shell/pool_object.h"

#include <fmt/format.h>

#include <cmath>

namespace {

const platform::Log logger("Notifications");

platform::Store& store() { return engine::host().store(); }

// Keeps a missing text from escaping, since the label asks on every update. Callers get an empty
// string and may put in their own word, as the minute label does with "min".
std::string translated(const std::string& key) {
    try {
        return PoolObject::localizedText.Text(key);
    } catch (const std::exception& e) {
        logger.debug("{}", e.what());
        return {};
    }
}

void toast(const std::string& key) {
    if (auto* t = PoolObject::alertTabloStatic.tryGet()) t->ShowText(translated(key));
}

/// To the nearest whole number, halves to the even one.
int whole(float v) { return static_cast<int>(std::nearbyint(v)); }

struct Clock12 {
    int hour;
    const char* half;
};
// Hours 0 and 12 both leave remainder 0 and must read 12: 0 gives 12 AM, 12 gives 12 PM, 13 gives
// 1 PM.
Clock12 clock12(int h) { return {h % 12 == 0 ? 12 : h % 12, h <= 11 ? "AM" : "PM"}; }

} // namespace

// ---- the label and its commands ---------------------------------------------------------------------

void NotificationTimer::update() {
    if (auto* l = text.tryGet()) l->text = translated("NotificationTime") + hour + " : " + minute;
}

void NotificationTimer::SetHour(std::string shown, int value) {
    hour = std::move(shown);
    hourInt = value;
}

void NotificationTimer::SetMinutes(std::string shown, int value) {
    minute = std::move(shown);
    minutesInt = value;
}

void NotificationTimer::SetTime() {
    // Both halves are written together, because the reminders use the choice only when neither is
    // -1. Until a slider has reported, its half is 0.
    store().setInt("NotificationTimerHour", hourInt);
    store().setInt("NotificationTimerMinutes", minutesInt);
    toast("NotificationTimeSeted");
}

void NotificationTimer::UnSetTime() {
    store().setInt("NotificationTimerHour", -1);
    store().setInt("NotificationTimerMinutes", -1);
    toast("NotificationTimeSetedBase");
}

// ---- the sliders ------------------------------------------------------------------------------------

std::string TimeHourSlider::labelText(int hour) {
    auto c = clock12(hour);
    return fmt::format("{:02} ({} {})", hour, c.hour, c.half);
}

std::string TimeHourSlider::sliderText(int hour) {
    auto c = clock12(hour);
    return fmt::format("{:02}\n {} {}", hour, c.hour, c.half);
}

void TimeHourSlider::start() {
    // Lets later onEnable calls through; an enable before this point is ignored, as the range and
    // the listener are not set up yet.
    started_ = true;
    auto* s = hourSlider.tryGet();
    if (!s) return;
    s->minValue = 0;
    s->maxValue = 23;
    s->wholeNumbers = true;
    int stored = static_cast<int>(store().getInt("NotificationTimerHour", -1));
    // Set silently, before the listener is added; the direct call at the end then reports the
    // starting value even if the slider never moves.
    s->setValueWithoutNotify(stored != -1 ? static_cast<float>(stored) : s->value());
    s->onChanged.add(*this, [this](float v) { OnHourChanged(v); });
    OnHourChanged(s->value());
}

void TimeHourSlider::onEnable() {
    if (!started_) return;
    int stored = static_cast<int>(store().getInt("NotificationTimerHour", -1));
    if (auto* s = hourSlider.tryGet(); s && stored != -1) s->setValue(static_cast<float>(stored));
}

void TimeHourSlider::OnHourChanged(float v) {
    int h = whole(v);
    if (auto* t = notificationTimer.tryGet()) t->SetHour(labelText(h), h);
    if (auto* l = hourText.tryGet()) l->text = sliderText(h);
}

void TimeMinuteSlider::start() {
    started_ = true;
    auto* s = minuteSlider.tryGet();
    if (!s) return;
    s->minValue = 0;
    s->maxValue = 59;
    s->wholeNumbers = true;
    int stored = static_cast<int>(store().getInt("NotificationTimerMinutes", -1));
    s->setValueWithoutNotify(stored != -1 ? static_cast<float>(stored) : s->value());
    s->onChanged.add(*this, [this](float v) { OnMinuteChanged(v); });
    OnMinuteChanged(s->value());
}

void TimeMinuteSlider::onEnable() {
    if (!started_) return;
    // Drops a move that was never stored: with 30 stored and the slider left at 45, enabling again
    // puts it back to 30.
    int stored = static_cast<int>(store().getInt("NotificationTimerMinutes", -1));
    if (auto* s = minuteSlider.tryGet(); s && stored != -1) s->setValue(static_cast<float>(stored));
}

void TimeMinuteSlider::OnMinuteChanged(float v) {
    int m = whole(v);
    if (auto* t = notificationTimer.tryGet()) t->SetMinutes(fmt::format("{:02}", m), m);
    if (auto* l = minuteText.tryGet()) {
        std::string unit = translated("NotificationMinuteUnit");
        l->text = fmt::format("{:02} {}", m, unit.empty() ? "min" : unit);
    }
}

// ---- the visibility rule ----------------------------------------------------------------------------

void SpecialButtonTimer::update() {
    auto* s = slider.tryGet();
    auto* b = button.tryGet();
    if (!s || !b) return;
    // A switch still sliding, at 0.98 say, counts as off.
    bool on = s->value() == 1.0f;
    if (b->activeSelf() != on) b->setActive(on);
}
