/*
 * Runs two displays that overlap freely: a toast, which is text plus a delayed call of `Dis`, and
 * an achievement popup made of two routines side by side. `slide` moves the panel while `popup`
 * keeps the time, fills the bar and finally swaps the slide in for the slide out. They share
 * `lim0`, `lim1`, the two places and `slide_`, and `blockAchiv` admits one popup at a time.
 * `awake` must have found `achvePanel` before a popup is asked for.
 */
#include "shell/alert_tablo.h"

#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "engine/ui/scrollbar.h"
#include "shell/localized_text.h"
#include "shell/pool_object.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

/// The smoothstep of the popup's slides and its bar, 0..1 over `duration`.
float smoothShare(float elapsed, float duration) {
    // A quarter of the time gives 0.0625 × 2.5 = 0.156, half gives 0.5. The curve falls again past
    // 1, so callers must stop once `elapsed` reaches `duration`.
    float t = elapsed / duration;
    return engine::clamp01(t * t * (3 - 2 * t));
}

/// Where `o` stands on the canvas now, with the rectangles above it laid out for the present window.
engine::Vec3 placedNow(engine::Object& o) {
    std::vector<engine::ui::Rect*> chain;
    for (engine::Object* at = &o; at; at = at->parent())
        if (auto* r = at->find<engine::ui::Rect>()) chain.push_back(r);
    // The chain was gathered from the object upwards; it is settled in reverse because a
    // rectangle's layout depends on its parent's.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->settle();
    return o.position();
}

} // namespace

void AlertTablo::awake() {
    if (!achvePanel) achvePanel = &object().child(1);
    refreshPlaces();
}

// ---- the toast ------------------------------------------------------------------------------------

engine::Object& AlertTablo::toastPanel() const { return object().child(0); }

engine::ui::Label& AlertTablo::toastText() const { return toastPanel().child(0).get<engine::ui::Label>(); }

void AlertTablo::Show(const std::string& key) {
    cancelInvoke(&AlertTablo::Dis);
    auto& label = toastText();
    showToast(PoolObject::localizedText.Text(key, label), toastSeconds);
}

void AlertTablo::ShowText(const std::string& text) { showToast(text, toastSeconds); }

void AlertTablo::ShowTextPluse(const std::string& text) {
    // Joined without a separator; once `Dis` has emptied the label, only the new text shows.
    showToast(GetCurentText() + text, longToastSeconds);
}

std::string AlertTablo::GetCurentText() const { return toastText().text; }

void AlertTablo::Dis() {
    toastPanel().setActive(false);
    // Emptied as well as hidden, or the next `ShowTextPluse` would append to a message long gone.
    toastText().text.clear();
}

void AlertTablo::showToast(std::string text, float seconds) {
    // A newer toast takes over the whole board and its own full time.
    cancelInvoke(&AlertTablo::Dis);
    toastText().text = std::move(text);
    toastPanel().setActive(true);
    invoke(&AlertTablo::Dis, seconds);
}

// ---- the achievement popup ------------------------------------------------------------------------

void AlertTablo::AchiveAnimation(engine::render::SpritePtr sprite, float current, float target) {
    // A refused popup is dropped, not queued, and the caller gets no sign of it.
    if (blockAchiv) return;
    blockAchiv = true;
    lim0 = current;
    lim1 = target;

    refreshPlaces();
    // Moved off the screen before it is activated, so it does not flash at the place it last had.
    achvePanel->setPosition(startUp);
    achvePanel->setActive(true);

    auto& icon = achvePanel->child(0).get<engine::ui::Image>();
    icon.setSprite(sprite);
    if (sprite) {
        icon.setNativeSize();
        icon.rect().setSize(fittedIconSize({sprite->width, sprite->height}));
    }
    achvePanel->child(1).get<engine::ui::Label>().text = numberText(lim1);
    engine::Object& barObject = achvePanel->child(2);
    barObject.child(0).child(0).child(0).child(0).get<engine::ui::Label>().text = numberText(lim0);
    bar().setHandleSize(0);

    // `blockAchiv` is released as the slide out begins, so an earlier slide may still be running;
    // two at once would fight over the panel's position.
    stop(slide_);
    slide_ = run(slide(true));
    run(popup());
}

engine::ui::Scrollbar& AlertTablo::bar() const { return achvePanel->child(2).get<engine::ui::Scrollbar>(); }

void AlertTablo::refreshPlaces() {
    startPos = placedNow(toastPanel());
    // Its place off the screen: 400 above its rest, or higher when that still leaves it in view, as
    // it does over a toast that stands low.
    float rise = popupRise;
    auto* screen = object().find<engine::ui::Rect>();
    auto* panel = achvePanel ? achvePanel->find<engine::ui::Rect>() : nullptr;
    if (screen && panel) {
        const float belowPivot = panel->worldRect().size.y * panel->pivot.y;
        // The lift at which the panel's lower edge meets the screen's top. With the top at 1080, a
        // rest at 100 and a panel 200 high with pivot 0.5, it is 1080 - 100 + 100 = 1080, which
        // beats 400.
        rise = std::max(rise, screen->worldRect().max().y - startPos.y + belowPivot);
    }
    startUp = startPos + engine::Vec3{0, rise, 0};
}

engine::Routine AlertTablo::popup() {
    // Slightly longer than the one-second slide, so the bar starts to fill once the panel is at
    // rest.
    co_await engine::seconds(1.01f);
    // A target of 0 shows an empty bar instead of dividing by zero; 3 of 4 gives 0.75.
    float share = lim1 != 0 ? lim0 / lim1 : 0;
    for (float elapsed = 0; elapsed < 1; elapsed += engine::time().deltaTime) {
        bar().setHandleSize(share * smoothShare(elapsed, 1));
        co_await engine::nextFrame();
    }
    bar().setHandleSize(share);
    co_await engine::seconds(2);
    blockAchiv = false;
    // The slide in never ends by itself, as it goes on holding the panel at rest, so it must be
    // stopped before the slide out starts.
    stop(slide_);
    slide_ = run(slide(false));
}

engine::Routine AlertTablo::slide(bool in) {
    constexpr float duration = 1;
    for (float elapsed = 0;; elapsed += engine::time().deltaTime) {
        // Measured again every frame, so a window resized during the slide moves both ends of the
        // path.
        refreshPlaces();
        engine::Vec3 from = in ? startUp : startPos;
        engine::Vec3 to = in ? startPos : startUp;
        // Tested before interpolating, so the last step lands exactly on `to` however long the
        // frame was.
        if (elapsed >= duration) {
            achvePanel->setPosition(to);
            break;
        }
        achvePanel->setPosition(engine::lerp(from, to, smoothShare(elapsed, duration)));
        co_await engine::nextFrame();
    }
    if (!in) co_return;
    // Resting: the window may change under the popup, so it keeps to the toast panel's place until
    // the slide out takes over.
    for (;;) {
        co_await engine::nextFrame();
        refreshPlaces();
        achvePanel->setPosition(startPos);
    }
}

// ---- numbers and sizes ----------------------------------------------------------------------------

std::string AlertTablo::numberText(float value) {
    // Whole values go through an integer, so 12.0 becomes "12" while 2.5 keeps its fraction. The
    // limit keeps the cast within `long long`, and infinities and NaN never reach it.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15f)
        return fmt::format("{}", static_cast<long long>(value));
    return fmt::format("{}", value);
}

engine::Vec2 AlertTablo::fittedIconSize(engine::Vec2 pixels) {
    // An empty size is returned as it is, which avoids a division by zero.
    if (pixels.x <= 0 || pixels.y <= 0) return pixels;
    // The tighter side decides: 560 × 220 gives min(0.5, 1) = 0.5 and so 280 × 110.
    float s = std::min(iconWidth / pixels.x, iconHeight / pixels.y);
    return pixels * s;
}
