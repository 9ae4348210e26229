/*
 * Writes one "Json" warning for a record that could not be read, with the reason.
 */
#include "platform/record.h"

#include "platform/log.h"

namespace platform::detail {

void logBadRecord(std::string_view what, std::string_view problem) {
    static const Log logger("Json");
    logger.warn("unreadable {}: {}", what, problem);
}

} // namespace platform::detail
