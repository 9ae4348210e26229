/*
 * Passes requests for size levels from the main thread to one reading thread and back. `request`
 * records the key in `asked_` and queues a job, `run` fills in its pixels with the mutex released,
 * and `deliver` clears the key and gives the pixels to the texture.
 */
#include "engine/render/backend/decode_worker.h"

#include "engine/render/backend/device_texture.h"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine::render::backend {

// A capacity of 0 becomes 1, since with 0 every new request would be refused.
DecodeWorker::DecodeWorker(std::size_t capacity) : capacity_(std::max<std::size_t>(capacity, 1)) {
    thread_ = std::thread([this] { run(); });
}

DecodeWorker::~DecodeWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        waiting_.clear();
    }
    // An idle thread sleeps in `run` and must be woken to see `stop_`, or the join would never
    // return.
    wake_.notify_all();
    thread_.join();
}

bool DecodeWorker::request(const std::shared_ptr<DeviceTexture>& texture, int level, bool urgent) {
    if (!texture) return true;
    level = std::clamp(level, 0, texture->levels - 1);
    if (texture->hasLevel(level) || texture->source().empty()) return true;
    const std::pair<const Texture*, int> key{texture.get(), level};
    if (std::find(asked_.begin(), asked_.end(), key) != asked_.end()) {
        if (urgent) {
            std::lock_guard lock(mutex_);
            // Only a job still waiting can move to the front; one being read or already read is
            // left as it is.
            auto it = std::find_if(waiting_.begin(), waiting_.end(),
                                   [&](const Job& j) { return j.key == key.first && j.level == level; });
            if (it != waiting_.end() && it != waiting_.begin()) {
                Job job = std::move(*it);
                waiting_.erase(it);
                waiting_.push_front(std::move(job));
            }
        }
        return true;
    }
    // Urgent requests are refused here too; only `deliver` makes room.
    if (asked_.size() >= capacity_) return false;
    asked_.push_back(key);
    {
        std::lock_guard lock(mutex_);
        Job job{texture, texture.get(), level, texture->source(), {}};
        if (urgent)
            waiting_.push_front(std::move(job));
        else
            waiting_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

int DecodeWorker::deliver() {
    std::vector<Job> read;
    {
        std::lock_guard lock(mutex_);
        read.swap(read_);
    }
    int given = 0;
    for (auto& job : read) {
        // Done even when the texture is gone or the read failed, so the place is freed and the
        // level can be asked for again.
        std::erase(asked_, std::pair{job.key, job.level});
        auto texture = job.texture.lock();
        if (!texture || job.pixels.empty()) continue;
        static_cast<DeviceTexture&>(*texture).adopt(job.level, std::move(job.pixels));
        ++given;
    }
    return given;
}

void DecodeWorker::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
            if (stop_) return;
            job = std::move(waiting_.front());
            waiting_.pop_front();
        }
        // A picture nobody holds any more is not read.
        if (!job.texture.expired()) {
            try {
                job.pixels = DeviceTexture::readLevel(job.source, job.level);
            } catch (const std::exception& e) {
                spdlog::error("the picture {} was not read ahead: {}", job.source, e.what());
            }
        }
        std::lock_guard lock(mutex_);
        // A job without pixels is passed on too, because `deliver` has to clear its key.
        read_.push_back(std::move(job));
    }
}

} // namespace engine::render::backend
