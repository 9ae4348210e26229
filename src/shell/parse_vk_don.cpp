/*
 * The page is cut into chunks at each attribute marker, and the text between a chunk's first two
 * quotes is logged and added to the result.
 */
#include "shell/parse_vk_don.h"

#include "platform/log.h"

#include <stdexcept>
#include <string_view>

void ParseVkDon::Parse() {
    static constexpr std::string_view attribute = "alt=";
    platform::Log log("Supporters");
    std::string_view page = str;
    // Every chunk after the first one begins right after an attribute.
    for (auto at = page.find(attribute); at != std::string_view::npos; at = page.find(attribute, at)) {
        // Stepping past the marker makes the loop's next search find a later one, not this one
        // again.
        at += attribute.size();
        auto next = page.find(attribute, at);
        std::string_view chunk = page.substr(at, next == std::string_view::npos ? page.npos : next - at);
        auto open = chunk.find('"');
        // Without an opening quote the second search is skipped, since npos + 1 wraps to 0 and
        // would search from the start.
        auto close = open == chunk.npos ? chunk.npos : chunk.find('"', open + 1);
        if (close == chunk.npos) throw std::invalid_argument("a picture's text lacks its quotes");
        std::string name(chunk.substr(open + 1, close - open - 1));
        log.info("{}", name);
        res += name + ",♡";
        log.info("\n");
    }
    log.info("{}", res);
}
