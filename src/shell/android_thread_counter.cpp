/*
 * Asks the platform for the thread count once at start, logs it and copies it to the label if
 * there is one.
 */
#include "shell/android_thread_counter.h"

#include "platform/device.h"
#include "platform/log.h"

#include <fmt/format.h>

#include <stdexcept>

int AndroidThreadCounter::GetThreadCount() {
    int count = platform::Device::threadCount();
    // In `start` this throw comes before the log line and the label, so neither shows a false
    // count.
    if (count <= 0) throw std::runtime_error("this device does not tell its thread count");
    return count;
}

void AndroidThreadCounter::start() {
    int count = GetThreadCount();
    platform::Log("Diagnostics").info("Number of threads in current process: {}", count);
    if (threadCountText) threadCountText->text = fmt::format("Number of threads: {}", count);
}
