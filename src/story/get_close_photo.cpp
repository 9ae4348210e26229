/*
 * Gives each album card its locked or open look from stored progress, then moves one shared zoom
 * view between the tapped card and the middle of the screen. ClosePhoto and ClosePhotoBack each
 * start a coroutine, and the static fields carry the state between them: the zoom-in records the
 * card, its scale and its check flag, and the way back reads them. The card's own image is
 * disabled for the whole zoom and is enabled again only in the last step of the return.
 */
#include "story/get_close_photo.h"

#include "engine/app/host.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/game_manager.h"
#include "shell/localized_text.h"
#include "shell/math_anim_function.h"
#include "shell/missing_text_key.h"
#include "shell/pool_object.h"

#include <algorithm>
#include <string>

namespace {

const platform::Log logger("GetClosePhoto");

using engine::Vec3;

constexpr engine::Color backdropTone{0.39f, 0.39f, 0.39f, 0};
constexpr float backdropAlpha = 0.6f;

// The clamp keeps every blend below between its two ends, whatever the curve returns.
float eased(float t) { return std::clamp(MathAnimFunction::EasingInverseSquare(t), 0.0f, 1.0f); }

engine::ui::Image& photoOf(engine::ui::Image& zoomView) {
    return zoomView.object().child(0).child(0).get<engine::ui::Image>();
}

} // namespace

// Compares whole pieces as text: "I12I1276" is cut into an empty piece, "12" and "1276", so 1276
// is found and 127 is not.
bool GetClosePhoto::owns(std::string_view ownedList, int id) {
    const std::string wanted = std::to_string(id);
    std::size_t from = 0;
    // After the last piece from becomes size() + 1, which ends the loop. An empty list still gives
    // one empty piece, which equals no number.
    while (from <= ownedList.size()) {
        std::size_t to = ownedList.find('I', from);
        if (to == std::string_view::npos) to = ownedList.size();
        if (ownedList.substr(from, to - from) == wanted) return true;
        from = to + 1;
    }
    return false;
}

engine::ui::Image& GetClosePhoto::cardImage() const { return get<engine::ui::Image>(); }

void GetClosePhoto::awake() {
    // SetColor clears the image's sprite, so SetColorBack depends on this copy to bring the
    // picture back.
    sprite = cardImage().sprite();
    // A zoom-in cut short by leaving the album must not keep every card of the next visit shut.
    close = true;
    zoomedIn = false;
}

void GetClosePhoto::start() {
    auto& store = engine::host().store();
    if (checkAdventCalendar) {
        std::string owned = store.getString("allIndexOfBuyedProduct", GameManager::StarterItems);
        if (!owns(owned, adventPrize)) object().setActive(false);
        return;
    }
    if (checkLocation) {
        if (store.getInt("StoreBuyLocation", 0) == 1 || store.getInt("ChillBuyLocation", 0) == 1)
            SetColorBack();
        else
            SetColor();
        return;
    }
    // Such a card is left exactly as the scene set it up; neither look is applied.
    if (check || store.getInt(object().name + "ComicPart", 0) == 1) return;
    SetColor();
}

void GetClosePhoto::SetColor() {
    auto& picture = cardImage();
    picture.setSprite(nullptr);
    picture.color = {0, 0, 0, 0.7f};
    get<engine::ui::Button>().setEnabled(false);
    auto& hint = object().child(2);
    hint.setActive(true);
    auto& label = hint.get<engine::ui::Label>();
    // The card is already dark and disabled here, so a missing text costs only the hint and a log
    // line.
    try {
        label.text = PoolObject::localizedText.Text(object().name + "ComicPart", label);
    } catch (const shell::MissingTextKey& e) {
        logger.warn("{}: no hint ({})", object().name, e.what());
    }
}

void GetClosePhoto::SetColorBack() {
    object().child(2).setActive(false);
    auto& picture = cardImage();
    picture.setSprite(sprite);
    picture.color = engine::colors::white;
    get<engine::ui::Button>().setEnabled(true);
}

void GetClosePhoto::followWindow() {
    if (auto* card = image.tryGet()) StartPosition = card->object().position();
    // The casts make both halves whole numbers: a canvas 1135 wide gives 567, not 567.5.
    PatentPosition = {static_cast<float>(static_cast<int>(engine::screen().canvasWidth()) / 2),
                      static_cast<float>(static_cast<int>(engine::Screen::canvasHeight) / 2), 0};
}

void GetClosePhoto::lateUpdate() {
    // Every card runs this, but only the zoomed one may place the shared view. While zoomedIn is
    // false, the coroutines set the position themselves.
    if (!zoomedIn || image.tryGet() != &cardImage()) return;
    followWindow();
    imageMain->object().setPosition(PatentPosition);
}

void GetClosePhoto::ClosePhoto() {
    // The flag is shared, so a tap on any card is ignored until the running zoom-in sets it true
    // again.
    if (!close) return;
    close = false;
    auto& card = cardImage();
    image = engine::Ref<engine::ui::Image>(card);
    followWindow();

    auto& zoom = *imageMain;
    auto& photo = photoOf(zoom);
    photo.setSprite(card.sprite());
    card.setEnabled(false);
    zoom.object().setActive(true);
    zoom.object().localScale = object().localScale;

    // The sprite must be set before this, since the native size comes from it. A 200 by 300
    // picture makes the first frame 200 by 300 and the second 203 by 303.
    photo.setNativeSize();
    const engine::Vec2 size = photo.rect().size();
    engine::ui::Rect::of(zoom.object().child(0)).setSize(size);
    engine::ui::Rect::of(zoom.object().child(1)).setSize(size + engine::Vec2{3, 3});

    scale = object().localScale;
    photo.color = engine::colors::white;
    run(MoveCourotin());
}

engine::Routine GetClosePhoto::MoveCourotin() {
    for (float t = 0;; t += speed * engine::time().deltaTime) {
        if (t >= 1) {
            imageMainBack->takesTouches = true;
            close = true;
            zoomedIn = true;
            co_return;
        }
        followWindow();
        const float e = eased(t);
        auto backdrop = backdropTone;
        backdrop.a = backdropAlpha * e;
        imageMainBack->color = backdrop;
        auto& zoom = imageMain->object();
        zoom.setPosition(StartPosition + (PatentPosition - StartPosition) * e);
        cch = check;
        const float f = check ? 1.0f : zoomScale;
        // From a card scale of 0.8 to 1.55, e = 0.5 gives 1.175 on x and y, while z shrinks
        // towards 0.
        zoom.localScale = {scale.x + (f - scale.x) * e, scale.y + (f - scale.y) * e, scale.z * (1 - e)};
        co_await engine::nextFrame();
    }
}

void GetClosePhoto::ClosePhotoBack() { run(MoveCourotinBack()); }

engine::Routine GetClosePhoto::MoveCourotinBack() {
    // Cleared first, or lateUpdate would pull the view back to the middle during its way home.
    zoomedIn = false;
    for (float t = 0;;) {
        followWindow();
        const float e = eased(t);
        auto backdrop = backdropTone;
        backdrop.a = backdropAlpha - backdropAlpha * e;
        imageMainBack->color = backdrop;
        auto& zoom = imageMain->object();
        zoom.setPosition(PatentPosition + (StartPosition - PatentPosition) * e);
        const float f = cch ? 1.0f : zoomScale;
        zoom.localScale = {f + (scale.x - f) * e, f + (scale.y - f) * e, scale.z * e};
        co_await engine::nextFrame();
        // Time advances after the wait, so the first frame is drawn at t = 0, and the step that
        // reaches 1 cleans up instead of drawing again.
        t += speed * engine::time().deltaTime;
        if (t >= 1) {
            // The card may be gone by now; the shared view is still emptied and hidden.
            if (auto* card = image.tryGet()) card->setEnabled(true);
            imageMainBack->takesTouches = false;
            auto& photo = photoOf(*imageMain);
            photo.setSprite(nullptr);
            imageMain->object().setActive(false);
            photo.color = {0, 0, 0, 0};
            co_return;
        }
    }
}
