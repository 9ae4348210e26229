/*
 * Maintains two stored values per location, the highest count and the next tier to reach. The
 * count is lifted first, because the cursor is compared with the stored maximum and not with the
 * number passed in.
 */
#include "placement/decoration_counter.h"

#include "engine/app/host.h"
#include "platform/log.h"
#include "platform/store.h"
#include "progress/achivment_image_controller.h"

namespace placement {

namespace {
const platform::Log logger("InventarAdder");
} // namespace

const DecorationCounter* DecorationCounter::of(int location) {
    if (location < 0 || location >= static_cast<int>(decorationCounters.size())) return nullptr;
    return &decorationCounters[static_cast<std::size_t>(location)];
}

void DecorationCounter::raise(int placed) const {
    auto& store = engine::host().store();
    // Taking decorations off never lowers it: a stored 7 stays 7 when 3 are placed.
    if (placed > store.getInt(counter, 0)) store.setInt(counter, placed);
    std::int64_t value = store.getInt(counter, 0);
    // A count that passed the cursor without standing on it leaves the cursor where it is from then on.
    if (value == store.getInt(cursor, threshold(0))) {
        // With thresholds 5 and 10, a value of 5 moves the cursor to 10. The last threshold sets
        // -1, which a count cannot equal, so the badge is not raised again from here.
        for (std::size_t k = 0; k < tiers.size(); ++k)
            if (value == threshold(k)) store.setInt(cursor, k + 1 < tiers.size() ? threshold(k + 1) : -1);
        AchivmentImageController::check = true;
    }
    if (this == &decorationCounters[4])
        logger.debug("CountDecorateChill: {} CountDecorateChillInc: {}", placed,
                     store.getInt(cursor, threshold(0)));
}

} // namespace placement
