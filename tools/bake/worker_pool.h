#pragma once
/// Runs a task for each index on a few threads; each task must catch its own errors.

#include <cstddef>
#include <functional>

namespace bake {

/// Calls `task(i)` for every i below `count` on up to `jobs` threads (0: one a core) and waits.
void forEachInParallel(std::size_t count, int jobs, const std::function<void(std::size_t)>& task);

} // namespace bake
