/*
 * Fits a location or mini-game root to the screen's shape from the size sampled by
 * ChangeForLocationsIn. Each frame update calls Scale, which picks the square or normal layout by
 * the aspect ratio. Changes that must happen once, such as stopping a snap or restoring the drag,
 * run only when the layout switches; the layout itself is reapplied every frame. Screen ends this
 * fitting by setting sh.
 */
#include "shell/change_for_locations_out.h"

#include "engine/physics/box_collider.h"
#include "shell/camera_follow.h"
#include "shell/change_for_locations_in.h"

float ChangeForLocationsOut::widthFactor() {
    // As z is the height divided by 27, this is the aspect ratio times about 0.502: 2000 by 1000
    // pixels gives about 1.004.
    return ((ChangeForLocationsIn::pixelWidth / ChangeForLocationsIn::z) * 0.093f) / 5;
}

void ChangeForLocationsOut::update() {
    if (sh) return;
    // Nothing to fit to before the first sample.
    if (ChangeForLocationsIn::pixelWidth <= 0 || ChangeForLocationsIn::pixelHeight <= 0) return;
    Scale();
}

void ChangeForLocationsOut::Scale() {
    _gObj = engine::Ref<engine::Object>(object());
    float r = ChangeForLocationsIn::pixelWidth / ChangeForLocationsIn::pixelHeight;
    bool square = r >= squareFrom && r <= squareTo;
    // The remembered shape keeps the enter and leave steps from running again on every frame.
    if (square != square_) {
        square_ = square;
        if (square)
            enterSquare();
        else
            leaveSquare();
    }
    if (square)
        Squear();
    else
        Normal();
}

void ChangeForLocationsOut::Normal() {
    float w = widthFactor();
    // Only the root with the cafe's name has its width capped; others take the full factor.
    bool cafe = object().name == cafeRootName && static_cast<double>(w) >= static_cast<double>(cafeMaxWidth);
    _gObj->localScale.x = cafe ? cafeMaxWidth : w;
}

void ChangeForLocationsOut::Squear() {
    if (miniGame) {
        Normal();
        // A mini-game is scaled by the same factor on both axes and has no drag to switch off.
        _gObj->localScale.y = widthFactor();
        return;
    }
    engine::Object& view = _gObj->child(0);
    view.localScale.y = 0.5f;
    view.localPosition = {0, squareViewHeight, 0};
    engine::Object& surface = dragSurface();
    // The square layout fixes the view in place, so both the drag and the collider that receives
    // the finger go off; leaveSquare turns them on again.
    surface.get<CameraFollow>().setEnabled(false);
    surface.get<engine::BoxCollider>().setEnabled(false);
    _gObj->localScale.x = widthFactor();
}

engine::Object& ChangeForLocationsOut::dragSurface() const { return _gObj->child(0).child(0).child(0); }

void ChangeForLocationsOut::enterSquare() {
    // A snap would pull the view away from the square layout's place.
    if (miniGame) return;
    if (auto* drag = dragSurface().find<CameraFollow>()) drag->StopAllCouratine();
}

void ChangeForLocationsOut::leaveSquare() {
    if (miniGame) {
        // Normal writes only the x scale, so the height set by the square layout has to be undone
        // here.
        _gObj->localScale.y = 1;
        return;
    }
    engine::Object& view = _gObj->child(0);
    view.localScale.y = 1;
    view.localPosition.y = viewHeight;
    engine::Object& surface = dragSurface();
    surface.get<CameraFollow>().setEnabled(true);
    surface.get<engine::BoxCollider>().setEnabled(true);
}

void ChangeForLocationsOut::Screen() {
    sh = true;
    if (!_gObj) _gObj = engine::Ref<engine::Object>(object());
    Normal();
    // Needs a CameraFollow that has been enabled and has its view set, as the view is reached
    // through Instance.
    engine::Object& view = *CameraFollow::Instance->GOnject;
    engine::Vec3 p = view.position();
    view.setPosition({p.x, viewHeight, p.z});
    _gObj->localScale = {1, 1, 1};
    view.localScale = {1, 1, 1};
}
