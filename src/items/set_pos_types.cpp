/*
 * A flagged panel gets its recorded height back, keeping x and setting z to 0.
 */
#include "items/set_pos_types.h"

#include "platform/log.h"

namespace {
const platform::Log logger("SetPosTypes");
} // namespace

void SetPosTypes::TimeSeck() {
    if (!thisObject) return;
    object().localPosition = {object().localPosition.x, len, 0};
    logger.debug("len: {} {}", object().name, len);
}
