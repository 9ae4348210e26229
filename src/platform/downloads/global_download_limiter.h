#pragma once
/// GlobalDownloadLimiter: the kept service that holds one download to a budget of kilobytes. Once a
/// second it adds what the download received since its last look to the running total; a download
/// that passes the budget is stopped and ends as failed. It is not started over: the same download
/// would only pass the budget again. One that ends between two looks is never cut short. The total
/// goes back to 0 when the watched download ends. No download of the game is held to it yet.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <memory>

namespace platform {
class Http;
class Request;
} // namespace platform

class GlobalDownloadLimiter : public engine::Component {
public:
    /// The registered limiter; a second one destroys its object when it is made.
    inline static engine::Ref<GlobalDownloadLimiter> Instance;

    float loadSpeedLimit = 50;      ///< the budget, in kilobytes
    float totalDownloadedBytes = 0; ///< kilobytes the watched download received so far (not bytes)
    /// The error of a download stopped for passing the budget.
    static constexpr const char* overBudget = "over the download budget";

    /// Watches `request`, started on `http` (the game's own client when null), until it ends.
    engine::Routine DownloadWithLimit(std::shared_ptr<platform::Request> request,
                                      platform::Http* http = nullptr);

    void awake() override;
};
