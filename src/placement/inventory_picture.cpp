#include "placement/inventory_picture.h"

#include "engine/render/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "items/universal_product.h"
#include "placement/unload_images_inventar.h"

#include <algorithm>

namespace placement {

void DecodeQueue::turn(std::uint64_t frame) {
    if (frame == frame_) return;
    // Asks left over from an earlier frame than the last are stale: their cards asked no more.
    granted_.clear();
    if (frame == frame_ + 1 && !asks_.empty()) {
        const auto n = std::min(asks_.size(), static_cast<std::size_t>(std::max(perFrame_, 0)));
        std::partial_sort(asks_.begin(), asks_.begin() + static_cast<std::ptrdiff_t>(n), asks_.end(),
                          [](const Ask& a, const Ask& b) { return a.distance < b.distance; });
        for (std::size_t i = 0; i < n; ++i) granted_.push_back(asks_[i].who);
    }
    asks_.clear();
    burst_ = lastAsk_ == 0 || frame - lastAsk_ > static_cast<std::uint64_t>(quietFrames_);
    frame_ = frame;
}

bool DecodeQueue::ask(const void* who, float distance, std::uint64_t frame) {
    turn(frame);
    lastAsk_ = frame;
    if (burst_) return true;
    if (auto it = std::find(granted_.begin(), granted_.end(), who); it != granted_.end()) {
        granted_.erase(it);
        return true;
    }
    asks_.push_back({who, distance});
    return false;
}

namespace {

DecodeQueue& queue() {
    static DecodeQueue q(InventoryPicture::perFrame, InventoryPicture::quietFrames);
    return q;
}

} // namespace

void InventoryPicture::lateUpdate() {
    if (picture == shown_) return;
    auto* image = find<engine::ui::Image>();
    if (!waiting_ || waiting_->name != picture) waiting_ = engine::render::assets().sprite(picture);
    if (waiting_->texture && !waiting_->texture->decoded()) {
        const auto* row = object().findInParents<UnloadImagesInventar>();
        const float distance = row ? row->distanceFromMiddle() : 0;
        if (!queue().ask(this, distance, engine::time().frameCount)) {
            // The plain well until its turn, rather than an empty frame or the card's last picture.
            if (image) image->setEnabled(false);
            return;
        }
    }
    shown_ = picture;
    if (image) {
        image->setSprite(std::move(waiting_));
        image->setEnabled(true);
    }
    waiting_.reset();
    if (auto* card = object().findInParents<UniversalProduct>()) card->fitPicture();
}

} // namespace placement
