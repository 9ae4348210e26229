/*
 * Threads draw indices from one shared counter, so a slow task does not hold up the others.
 */
#include "bake/worker_pool.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace bake {

void forEachInParallel(std::size_t count, int jobs, const std::function<void(std::size_t)>& task) {
    if (jobs <= 0) jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::size_t threads = std::min<std::size_t>(static_cast<std::size_t>(jobs), count);
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i; (i = next.fetch_add(1)) < count;) task(i);
    };
    std::vector<std::thread> pool;
    // Starts at 1 because the caller works too: 3 tasks with 8 jobs start 2 extra threads.
    for (std::size_t t = 1; t < threads; ++t) pool.emplace_back(work);
    work();
    for (auto& thread : pool) thread.join();
}

} // namespace bake
