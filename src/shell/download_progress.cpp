/*
 * Keeps a single name and fraction pair in the host's store, so saving another asset replaces the
 * one before.
 */
#include "shell/download_progress.h"

#include "engine/app/host.h"
#include "platform/store.h"

void DownloadProgress::SaveProgress(const std::string& assetName, float progress) {
    auto& store = engine::host().store();
    store.setString("CurrentAsset", assetName);
    store.setFloat("DownloadProgress", progress);
    // Both keys are set before the one flush, so the name and its progress go out together.
    store.flush();
}

std::pair<std::string, float> DownloadProgress::LoadProgress() {
    auto& store = engine::host().store();
    return {store.getString("CurrentAsset"), store.getFloat("DownloadProgress")};
}
