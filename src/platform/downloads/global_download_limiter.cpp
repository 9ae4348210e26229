/*
 * Watches one running request from a routine that wakes once a second and compares the kilobytes
 * received with a budget. The running total is a member, so it can be read while the download goes
 * on, and it serves one watched request at a time.
 */
#include "platform/downloads/global_download_limiter.h"

#include "engine/app/host.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/http.h"
#include "platform/log.h"

namespace {
const platform::Log limiterLog{"GlobalDownloadLimiter"};
}

void GlobalDownloadLimiter::awake() {
    if (Instance && Instance.get() != this) {
        object().destroy();
        return;
    }
    Instance = engine::Ref<GlobalDownloadLimiter>(this);
    // The topmost parent is what gets kept, so the limiter's whole tree stays with it.
    engine::Object* root = &object();
    while (root->parent()) root = root->parent();
    world().keep(*root);
}

engine::Routine GlobalDownloadLimiter::DownloadWithLimit(std::shared_ptr<platform::Request> request,
                                                         platform::Http* http) {
    if (!request) co_return;
    platform::Http& client = http ? *http : engine::host().http();
    std::size_t seen = 0;
    while (!request->done()) {
        co_await engine::seconds(1);
        // The request may have ended during the wait; it is then judged by its own result, not by
        // the budget.
        if (request->done()) break;
        // With a budget of 50, 30720 bytes at the first look give 30 KB; 61440 at the second add
        // 30 more, and 60 stops the download.
        const float used = totalDownloadedBytes + static_cast<float>(request->received - seen) / 1024.0f;
        seen = request->received;
        if (used > loadSpeedLimit) {
            limiterLog.error("{} KB of {} passes the budget of {} KB; stopped", used, request->url,
                             loadSpeedLimit);
            client.cancel(request, overBudget);
            break;
        }
        totalDownloadedBytes = used;
        limiterLog.debug("Total Downloaded: {} KB", used);
    }
    if (request->ok())
        limiterLog.debug("Download successful");
    else if (request->error != overBudget)
        limiterLog.error("{}: {}", request->url,
                         request->error.empty() ? "HTTP " + std::to_string(request->status) : request->error);
    totalDownloadedBytes = 0;
}
