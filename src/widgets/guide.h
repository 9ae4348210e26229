#pragma once
/// The first run's guide panels: a touch shield that dims the screen and swallows every touch but
/// those inside a hole kept over one control, a note card with the guide's words and an optional
/// button, and the pointing hand.

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"

#include <array>
#include <functional>
#include <string>

namespace engine::ui {
class Button;
class Image;
class Label;
class Rect;
} // namespace engine::ui

namespace widgets {

/// Four blockers round a hole that follows, each frame, the rectangle of whatever `target` returns
/// (in canvas units; every canvas shares them). Without a target the blockers close the hole and the
/// whole screen is shut.
class TouchShield : public engine::Component {
public:
    std::function<engine::Object*()> target;
    float margin = 14; ///< how much bigger than its control the hole is
    /// Left, right, below and above the hole.
    std::array<engine::Ref<engine::ui::Rect>, 4> blockers;
    /// Lies over the hole and rounds its corners off; touches pass through it.
    engine::Ref<engine::ui::Rect> rim;

    void lateUpdate() override;
    /// Lays the blockers out round `hole` (min and size on the canvas) on a screen `screen` wide and high.
    void layOut(engine::Vec2 holeMin, engine::Vec2 holeSize, engine::Vec2 screen);
};

/// Where the note card sits on the screen.
enum class GuideSpot { Middle, Top, Bottom };

struct GuideOptions {
    std::string text;
    std::string button; ///< the button's label (it may come later)
    std::function<void()> onButton;
    GuideSpot spot = GuideSpot::Middle;
    bool shield = true; ///< false: touches pass (another layer shuts the screen)
    float dim = 0.45f;  ///< how dark the shield is
    float width = 900;
    std::string peeker; ///< a portrait peeking over the note's top edge, or none
};

struct Guide {
    engine::Ref<engine::Object> root;
    engine::Ref<TouchShield> shield; ///< null without one
    engine::Ref<engine::Object> card;
    engine::Ref<engine::ui::Label> label;
    engine::Ref<engine::ui::Button> button; ///< null without one
};

/// A guide panel filling `parent`.
Guide guide(engine::Object& parent, const std::string& name, const GuideOptions& options);

/// A shield alone filling `parent`, shutting everything but its target's hole.
TouchShield& touchShield(engine::Object& parent, const std::string& name, float dim = 0);

/// The pointing hand, its fingertip at the bottom right of its rectangle; touches pass through it.
engine::ui::Image& pointingHand(engine::Object& parent, const std::string& name = "Hand");

/// Places a hand of `pointingHand` so that it points at `at` (canvas units) from above left.
void pointAt(engine::Object& hand, engine::Vec2 at);

} // namespace widgets
