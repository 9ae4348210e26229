/*
 * Decides in which frame a card's picture may appear. `readAhead` and `lateUpdate` both let `take`
 * put the sprite on the disabled image, then work out the size level it will be drawn from and ask
 * for that level. `lateUpdate` enables the image once the level is in memory, the wait has run out
 * or the shared `QuietList` lets the frame through. From then on both return at once until
 * `picture` changes.
 */
#include "placement/inventory_picture.h"

#include "engine/render/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "items/universal_product.h"

#include <cmath>

namespace placement {

// The answer is worked out at the first wait of a frame and kept for the rest of it, because
// `lastWait_` is overwritten on the way out. With 10 quiet frames and a last wait in frame 100,
// frame 110 still waits and frame 111 shows at once.
bool QuietList::showAtOnce(std::uint64_t frame) {
    if (frame != frame_) {
        atOnce_ = lastWait_ == 0 || frame - lastWait_ > static_cast<std::uint64_t>(quietFrames_);
        frame_ = frame;
    }
    lastWait_ = frame;
    return atOnce_;
}

namespace {

QuietList& quietList() {
    static QuietList q(InventoryPicture::quietFrames);
    return q;
}

} // namespace

void InventoryPicture::take() {
    if (picture == taken_) return;
    taken_ = picture;
    shown_ = false;
    waitingSince_.reset();
    if (auto* image = find<engine::ui::Image>()) {
        image->setSprite(engine::render::assets().sprite(picture));
        // The plain well until it is read, rather than an empty frame or the card's last picture.
        image->setEnabled(false);
    }
    if (auto* card = object().findInParents<UniversalProduct>()) card->fitPicture();
}

int InventoryPicture::levelDrawn(const engine::ui::Image& image, const engine::render::Sprite& sprite) const {
    // As the image draws it: over its rectangle, or kept in shape within it, at the object's scale.
    const auto* rect = object().find<engine::ui::Rect>();
    if (!rect || sprite.width <= 0 || sprite.height <= 0) return 0;
    engine::Vec2 box = rect->size();
    if (image.preserveAspect)
        box = sprite.width * std::min(box.x / sprite.width, box.y / sprite.height) *
              engine::Vec2{1, sprite.height / sprite.width};
    // The scale is squared below because it stretches both sides of the drawn area.
    const float scale = engine::screen().canvasScale() * std::abs(object().lossyScale().x);
    return engine::render::DrawList::levelFor(sprite.texture.get(), sprite.width * sprite.height,
                                              box.x * box.y * scale * scale);
}

void InventoryPicture::readAhead() {
    if (picture == taken_ && shown_) return;
    take();
    auto* image = find<engine::ui::Image>();
    auto sprite = image ? image->sprite() : nullptr;
    if (!sprite || !sprite->texture) return;
    if (sprite->texture.get() == readFor_ && sprite->texture->hasLevel(readLevel_)) return;
    const int level = levelDrawn(*image, *sprite);
    // The request is remembered only when it is accepted; otherwise the next call asks again.
    if (engine::render::assets().readAhead(sprite->texture, level)) {
        readFor_ = sprite->texture.get();
        readLevel_ = level;
    }
}

void InventoryPicture::lateUpdate() {
    if (picture == taken_ && shown_) return;
    take();
    auto* image = find<engine::ui::Image>();
    if (!image) return;
    if (auto sprite = image->sprite(); sprite && sprite->texture) {
        const int level = levelDrawn(*image, *sprite);
        if (!sprite->texture->hasLevel(level)) {
            const auto now = std::chrono::steady_clock::now();
            if (!waitingSince_) waitingSince_ = now;
            // The time is tested first, so a card past `longestWait` no longer counts as a wait in
            // the quiet list.
            if (now - *waitingSince_ < longestWait && !quietList().showAtOnce(engine::time().frameCount)) {
                engine::render::assets().readAhead(sprite->texture, level, true);
                return;
            }
        }
    }
    // Also reached when the image has no sprite or texture, which ends the work per frame for that
    // card too.
    shown_ = true;
    image->setEnabled(true);
}

} // namespace placement
