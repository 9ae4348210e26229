/*
 * Compares the free bytes of the device's storage with the size asked for; zero or less passes at
 * once, before the cast that would turn a negative size into a huge one.
 */
#include "shell/storage_check.h"

#include "platform/device.h"

bool StorageCheck::IsEnoughStorage(std::int64_t requiredBytes) {
    if (requiredBytes <= 0) return true;
    return platform::Device::storage().freeBytes >= static_cast<std::uint64_t>(requiredBytes);
}
