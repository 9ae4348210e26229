#include "placement/inventory_picture.h"

#include "engine/render/assets.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "items/universal_product.h"

#include <chrono>

namespace placement {

void InventoryPicture::lateUpdate() {
    if (picture == shown_) return;
    const std::uint64_t frame = engine::time().frameCount;
    if (frame != frame_) {
        frame_ = frame;
        spentMs_ = 0;
    } else if (spentMs_ >= budgetMs) {
        return;
    }
    const auto began = std::chrono::steady_clock::now();
    shown_ = picture;
    if (auto* image = find<engine::ui::Image>()) image->setSprite(engine::render::assets().sprite(picture));
    if (auto* card = object().findInParents<UniversalProduct>()) card->fitPicture();
    spentMs_ += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
}

} // namespace placement
