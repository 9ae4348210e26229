/*
 * A click looks up this platform's page in the shipped settings file and opens it. The file is
 * read anew at each click, and each failure to find a page ends in a warning and an empty address,
 * on which Open does nothing.
 */
#include "shell/review_google.h"

#include "engine/ui/button.h"
#include "platform/files.h"
#include "platform/log.h"
#include "services/open_url.h"

#include <nlohmann/json.hpp>

namespace {

const platform::Log reviewLog{"ReviewGoogle"};

#if defined(__APPLE__)
constexpr const char* platformKey = "apple";
#else
// Every build that is not for an Apple system uses this key.
constexpr const char* platformKey = "android";
#endif

} // namespace

void ReviewGoogle::awake() {
    if (auto* button = find<engine::ui::Button>()) button->onClick.add(*this, [this] { Open(); });
}

void ReviewGoogle::Open() {
    std::string page = storePage();
    if (page.empty()) return;
    OpenURL::OpenUrl(page);
}

std::string ReviewGoogle::storePage() {
    auto path = platform::Files::dataFolder() / "store_pages.json";
    auto text = platform::Files::readText(path);
    if (!text) {
        reviewLog.warn("{} is missing", path.string());
        return {};
    }
    try {
        // Broken JSON, a missing key and a value that is not text all throw, so the one handler
        // below covers the three cases.
        return nlohmann::json::parse(*text).at(platformKey).get<std::string>();
    } catch (const std::exception& e) {
        reviewLog.warn("{} names no {} page ({})", path.string(), platformKey, e.what());
        return {};
    }
}
