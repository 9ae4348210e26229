#pragma once
/// Fits the root of a location or a mini-game to the screen's shape every frame: the root is
/// stretched sideways by the width-to-height ratio. A nearly square screen (a tablet) gets its own
/// layout: a location shows its view at half height with the drag switched off; a mini-game is
/// scaled evenly. Leaving that layout, when the window is resized, restores the plain one at once.
/// A screenshot pauses the fitting and shows the unscaled layout.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// ChangeForLocationsOut: the screen fitting of a location's or mini-game's root.
class ChangeForLocationsOut : public engine::Component {
public:
    /// The café's root, whose stretch is held at `cafeMaxWidth`.
    static constexpr const char* cafeRootName = "Сцена Кофе";
    static constexpr float cafeMaxWidth = 1.22f;
    /// Width-to-height ratios of the nearly square layout, both ends included.
    static constexpr float squareFrom = 0.9f;
    static constexpr float squareTo = 1.45f;
    /// The view's height in the plain layout and in the nearly square one.
    static constexpr float viewHeight = -95;
    static constexpr float squareViewHeight = -100;

    /// The fitting enabled last (the screenshot calls it).
    inline static engine::Ref<ChangeForLocationsOut> Instance;
    /// The root fitted last.
    inline static engine::Ref<engine::Object> _gObj;

    bool miniGame = false; ///< the root is a mini-game's, not a location's
    bool sh = false;       ///< fitting paused

    /// The sideways stretch: 0.5022 times the width-to-height ratio.
    static float widthFactor();

    // ---- the fitting ----------------------------------------------------------------------------
    void Scale();
    void Normal();
    void Squear();

    // ---- screenshots ----------------------------------------------------------------------------
    /// Pauses the fitting and shows the unscaled layout with the view at the top.
    void Screen();
    /// The fitting resumes in the next frame.
    void Back() { sh = false; }

    void onEnable() override { Instance = engine::Ref<ChangeForLocationsOut>(*this); }
    void update() override;

private:
    /// The view's drag surface: the first child of the view's first child.
    engine::Object& dragSurface() const;
    void enterSquare();
    void leaveSquare();

    bool square_ = false; ///< the nearly square layout is on
};
