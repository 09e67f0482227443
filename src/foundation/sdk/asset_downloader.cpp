#include "foundation/sdk/asset_downloader.h"

#include "foundation/sdk/velmor_utils.h"
#include "platform/net/http.h"

#include <filesystem>
#include <spdlog/spdlog.h>

namespace VelmorSDK {

void AssetDownloader::Download(bool isContent, const std::string& url, float delay, int retry,
                               bool disableCache, Callback callback) {
    const std::string hashKey = VelmorUtils::Md5Sum(url);
    if (IsTaskExisted(hashKey)) {
        taskDict[hashKey].push_back(std::move(callback));
        return;
    }
    taskList.push_back(DownloadTask{url, isContent, callback, delay, retry, hashKey, disableCache});
    taskDict[hashKey] = {std::move(callback)};
    if (!isRunning) StartDownload();
}

void AssetDownloader::DownloadContent(const std::string& url, float delay, int retry, Callback callback) {
    Download(true, url, delay, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFile(const std::string& url, float delay, int retry, Callback callback) {
    Download(false, url, delay, retry, false, std::move(callback));
}

void AssetDownloader::DownloadFileDisableCache(const std::string& url, float delay, int retry,
                                               Callback callback) {
    Download(false, url, delay, retry, true, std::move(callback));
}

std::string AssetDownloader::CachePath(const std::string& url) const {
    return persistentDataPath + "/" + VelmorUtils::Md5Sum(url);
}

bool AssetDownloader::IsAssetCached(const std::string& url) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(CachePath(url), ec);
}

std::string AssetDownloader::GetCachedAssetFilePath(const std::string& url) const {
    return IsAssetCached(url) ? CachePath(url) : std::string{};
}

bool AssetDownloader::IsTaskExisted(const std::string& hashKey) const {
    return taskDict.contains(hashKey) || (currentTask && currentTask->hashKey == hashKey);
}

void AssetDownloader::StartDownload() {
    if (isRunning || taskList.empty()) return;
    if (!http) {
        spdlog::error("downloads: no HTTP client bound");
        return;
    }
    isRunning = true;
    currentTask = taskList.front();
    platform::HttpRequest request{currentTask->url};
    request.expectContinue = !currentTask->disableCache;
    http->get(std::move(request), [this, url = currentTask->url](const platform::HttpResponse& response) {
        OnReqFinishCallback(response.ok, url, response.body);
    });
}

// A callback that throws is logged and the others still hear the result; the queue goes on.
void AssetDownloader::deliver(const std::string& value) {
    auto callbacks = taskDict[currentTask->hashKey];
    for (const auto& cb : callbacks) {
        if (!cb) continue;
        try {
            cb(value);
        } catch (const std::exception& e) {
            spdlog::error("download of {}: a receiver failed: {}", currentTask->url, e.what());
        } catch (...) {
            spdlog::error("download of {}: a receiver failed", currentTask->url);
        }
    }
}

bool AssetDownloader::storeFile(const std::string& body, std::string& path) const {
    path = CachePath(currentTask->url);
    try {
        VelmorUtils::CreateFile(path,
                                std::span(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
        return true;
    } catch (const std::exception& e) {
        spdlog::error("download of {}: cannot store it: {}", currentTask->url, e.what());
        return false;
    }
}

void AssetDownloader::OnReqFinishCallback(bool isSuccess, const std::string&, const std::string& data) {
    if (!currentTask) return;
    std::string value = DataAsText(data);
    // A body that cannot be stored counts as a failed attempt.
    if (isSuccess && !currentTask->isContent) isSuccess = storeFile(data, value);
    if (isSuccess) {
        deliver(value);
        RemoveCurrentTask();
    } else if (currentTask->retry <= 0) {
        RemoveCurrentTask();
    } else {
        --currentTask->retry;
        taskList.front().retry = currentTask->retry;
    }
    isRunning = false;
    StartDownload();
}

void AssetDownloader::OnReqErrorCallback(const std::string& error) {
    if (!currentTask) return;
    spdlog::warn("download of {} failed: {}", currentTask->url, error);
    OnReqFinishCallback(false, currentTask->url, {});
}

void AssetDownloader::RemoveCurrentTask() {
    if (!currentTask) return;
    taskDict.erase(currentTask->hashKey);
    if (!taskList.empty()) taskList.pop_front();
    currentTask.reset();
}

} // namespace VelmorSDK
