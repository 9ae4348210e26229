/*
 * Drags a view vertically and settles it at one of two rests. A press cancels any snap and records
 * the pointer, drags move the view by the pointer's change, and a release schedules StartAnim,
 * which runs the snap routine. Meanwhile update records the view's position in ActualPosition,
 * which the snap starts from, and clamps the view to the band.
 */
#include "shell/camera_follow.h"

#include "engine/input/touch.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "shell/ignor_collaider_on_button.h"
#include "shell/math_anim_function.h"

using engine::Vec3;

namespace {

Vec3 lerp(Vec3 a, Vec3 b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return a + (b - a) * t;
}

} // namespace

void CameraFollow::onEnable() {
    Instance = engine::Ref<CameraFollow>(*this);
    check = true;
}

void CameraFollow::StopAllCouratine() {
    // Both calls are needed: one ends a snap already running, the other a StartAnim still waiting
    // out its delay.
    stopAllRoutines();
    cancelInvokes();
}

// ---- the clamp ------------------------------------------------------------------------------------

void CameraFollow::update() {
    IgnorCollaiderOnButton::settleEndedTouches();
    if (!check) return;
    engine::Object& view = *GOnject;
    ActualPosition = view.position();
    view.localRotation = 0;
    Vec3 p = view.position();
    if (p.y >= topClamp) view.setPosition({p.x, topRest, p.z});
    // Read again because the top clamp may just have moved the view.
    p = view.position();
    if (p.y <= bottomClamp) view.setPosition({p.x, bottomRest, p.z});
}

// ---- the finger -----------------------------------------------------------------------------------

Vec3 CameraFollow::pointerWorld(const engine::Touch& touch) const {
    if (auto* camera = engine::render::Camera::main()) return camera->windowToWorld(touch.window, mZCoord);
    // Without a main camera the touch's own world position stands in, at the depth taken at the
    // press.
    return {touch.world.x, touch.world.y, mZCoord};
}

void CameraFollow::onPress(const engine::Touch& touch) {
    IgnorCollaiderOnButton::touchBegan(touch.id);
    StopAllCouratine();
    // The depth must be set before pointerWorld, which uses it to place the pointer.
    mZCoord = GOnject->position().z;
    startPosMouse = pointerWorld(touch);
}

void CameraFollow::onDrag(const engine::Touch& touch) {
    if (!IgnorCollaiderOnButton::check) return;
    IgnorCollaiderOnButton::backCheck = false;
    engine::Object& view = *GOnject;
    Vec3 p = view.position();
    // Both rests lie just inside these limits, so a view at rest can still be dragged.
    if (!(p.y > bottomClamp && p.y < topClamp)) return;
    mOffset = pointerWorld(touch);
    // The half step halves the gain: a pointer rise of 0.2 gives 0.2 * 2.5 * 0.5, so the view
    // rises 0.25.
    view.setPosition(lerp(p, {p.x, p.y + (startPosMouse.y - mOffset.y) * gain, p.z}, 0.5f));
    // Moving the reference along makes each drag step count only the movement since the last one.
    startPosMouse.y = mOffset.y;
}

void CameraFollow::onRelease(const engine::Touch&) {
    IgnorCollaiderOnButton::backCheck = true;
    invoke(&CameraFollow::StartAnim, snapDelay);
}

// ---- the snap -------------------------------------------------------------------------------------

void CameraFollow::StartAnim() { run(snap(ActualPosition.y <= split ? bottomRest : topRest)); }

// Never finishes by itself: after about a second it puts the view on the target, resets its clock
// and goes on holding it, so a press has to stop it. While check is true, update refreshes
// ActualPosition, so each frame eases from where the view now stands, not from where the snap
// began.
engine::Routine CameraFollow::snap(float target) {
    bool first = true;
    for (float i = 0;;) {
        if (!first) i += engine::time().deltaTime;
        first = false;
        engine::Object& view = *GOnject;
        if (i >= 1) {
            view.setPosition({ActualPosition.x, target, view.position().z});
            i = 0;
        }
        Vec3 goal{ActualPosition.x, target, view.position().z};
        view.setPosition(lerp(ActualPosition, goal, MathAnimFunction::EasingInverseSquare(i)));
        co_await engine::nextFrame();
    }
}

// ---- scale tweens ---------------------------------------------------------------------------------

engine::Routine CameraFollow::MoveEasingInverseSquare(engine::Ref<engine::Object> target, Vec3 from,
                                                      Vec3 to) {
    return scaleTween(std::move(target), from, to, 8);
}

engine::Routine CameraFollow::MoveEasingInverseSquareBack(engine::Ref<engine::Object> target, Vec3 from,
                                                          Vec3 to) {
    return scaleTween(std::move(target), from, to, 1);
}

engine::Routine CameraFollow::scaleTween(engine::Ref<engine::Object> target, Vec3 from, Vec3 to,
                                         float speed) {
    for (float i = 0; i < 1; i += engine::time().deltaTime * speed) {
        target->localScale = lerp(from, to, MathAnimFunction::EasingInverseSquare(i));
        co_await engine::nextFrame();
    }
    // The loop ends without drawing the step at 1, so the exact end scale is set here.
    target->localScale = to;
}
