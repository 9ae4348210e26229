#pragma once
/// The shared message board: a one-line toast that hides by itself, and the achievement popup that
/// slides down from above the screen with the achievement's icon, its target and a bar that fills to
/// the progress made. Code in any scene reaches it through `PoolObject::alertTabloStatic`.
///
/// Its object has two children: 0, the toast panel, whose child 0 holds the toast's text; 1, the
/// achievement panel: 0 the icon, 1 the target's text, 2 the progress bar (a scrollbar whose handle
/// size is the filled share), with the current value's text at 0 → 0 → 0 → 0 under the bar.
///
/// The popup rests where the toast panel stands and starts 400 units above it. Both places are taken
/// from the toast panel's anchored rectangle in every frame of a popup, so the popup keeps its place
/// whatever the window does meanwhile.

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/object.h"

#include <string>

namespace engine::ui {
class Label;
class Scrollbar;
} // namespace engine::ui

/// AlertTablo: the toast panel and the achievement popup.
class AlertTablo : public engine::Component {
public:
    static constexpr float toastSeconds = 2.5f;
    static constexpr float longToastSeconds = 20;
    static constexpr float popupRise = 400; ///< how far above its resting place the popup starts, at least
    /// The box the achievement icon is fitted into, keeping its shape.
    static constexpr float iconWidth = 280, iconHeight = 220;

    engine::Vec3 startPos{0, 0, 0};         ///< the popup's resting place: the toast panel's world position
    engine::Vec3 startUp{0, 0, 0};          ///< the popup's place off screen: `startPos` + (0, 400, 0)
    engine::Ref<engine::Object> achvePanel; ///< child 1
    float lim0 = 0;                         ///< current value of the popup shown
    float lim1 = 0;                         ///< target value of the popup shown
    bool blockAchiv = false;                ///< a popup is under way; others are refused

    void awake() override;

    // The toast
    /// Shows the key's text in the current language, with its font and metrics, for 2.5 s. A key the
    /// language lacks throws `MissingTextKey` after the pending hide has been cancelled.
    void Show(const std::string& key);
    /// Shows `text` as it stands for 2.5 s.
    void ShowText(const std::string& text);
    /// Adds `text` to what the toast shows and shows it for 20 s.
    void ShowTextPluse(const std::string& text);
    std::string GetCurentText() const;
    /// Hides the toast and empties it.
    void Dis();

    // The achievement popup
    /// Slides the popup in with `sprite`, fills its bar to `lim0` / `lim1`, holds it and slides it
    /// out; about five seconds in all. Ignored while a popup is under way.
    void AchiveAnimation(engine::render::SpritePtr sprite, float lim0, float lim1);

    /// A number as the popup writes it: its shortest form, whole numbers without a point.
    static std::string numberText(float value);
    /// The size an icon of `pixels` is shown at: enlarged or reduced to fit 280 × 220, shape kept.
    static engine::Vec2 fittedIconSize(engine::Vec2 pixels);

private:
    engine::Object& toastPanel() const;
    engine::ui::Label& toastText() const;
    engine::ui::Scrollbar& bar() const;
    void showToast(std::string text, float seconds);
    /// Takes both popup places from where the toast panel stands now.
    void refreshPlaces();
    engine::Routine popup();
    engine::Routine slide(bool in);

    engine::RoutineId slide_; ///< the popup's slide in (and its rest after it) or its slide out
};
