#pragma once
/// The time of day for the daily reminders: an hour slider and a minute slider, a label that shows the
/// choice, a set control that stores it and a reset control that forgets it, each answered by a toast.
/// Storing schedules nothing by itself: the reminders take the time at the next stay in the
/// background. Without a choice they come at the time of day the game was started.
///
/// The choice is "NotificationTimerHour" (0 … 23) and "NotificationTimerMinutes" (0 … 59), both -1
/// when none is made.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>

namespace engine::ui {
class Label;
class Slider;
class Scrollbar;
} // namespace engine::ui

/// NotificationTimer: the label and the two commands.
class NotificationTimer : public engine::Component {
public:
    engine::Ref<engine::ui::Label> text;
    std::string hour;   ///< as shown: "07 (7 AM)"; empty until the hour slider reports
    std::string minute; ///< two digits
    int hourInt = 0;
    int minutesInt = 0;

    void update() override;

    void SetHour(std::string shown, int value);
    void SetMinutes(std::string shown, int value);
    void SetTime();
    void UnSetTime();
};

/// TimeHourSlider: the hour, 0 … 23, shown in both clocks ("13" over "1 PM").
class TimeHourSlider : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> hourSlider;
    engine::Ref<engine::ui::Label> hourText;
    engine::Ref<NotificationTimer> notificationTimer;

    void start() override;
    void onEnable() override;
    void OnHourChanged(float v);

    /// "13 (1 PM)" and "13\n 1 PM" for hour 13.
    static std::string labelText(int hour);
    static std::string sliderText(int hour);

private:
    bool started_ = false;
};

/// TimeMinuteSlider: the minute, 0 … 59.
class TimeMinuteSlider : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> minuteSlider;
    engine::Ref<engine::ui::Label> minuteText;
    engine::Ref<NotificationTimer> notificationTimer;

    void start() override;
    void onEnable() override;
    void OnMinuteChanged(float v);

private:
    bool started_ = false;
};

/// SpecialButtonTimer: shows its control only while a sliding switch stands fully on.
class SpecialButtonTimer : public engine::Component {
public:
    engine::Ref<engine::ui::Scrollbar> slider;
    engine::Ref<engine::Object> button;

    void update() override;
};
