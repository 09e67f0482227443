#pragma once

#include "foundation/sdk/asset_downloader.h"
#include "platform/main_queue.h"

#include <chrono>
#include <thread>

// Runs the download queue's answers until it has nothing left, or about three seconds have passed.
inline void settleDownloads() {
    auto* d = VelmorSDK::AssetDownloader::Instance();
    for (int frame = 0; frame < 3000 && (d->isRunning || !d->taskList.empty()); ++frame) {
        platform::MainQueue::runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
