#pragma once

#include "foundation/singleton.h"

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class HttpClient;
}

namespace VelmorSDK {

// Remote files over HTTP GET, one request at a time in the order asked. Several requests for one URL
// share a download. Content mode hands the body as text; file mode stores it under the data folder,
// named by the URL's MD5, and hands the path.
class AssetDownloader : public Singleton<AssetDownloader> {
public:
    using Callback = std::function<void(const std::string&)>;
    struct DownloadTask {
        std::string url;
        bool isContent = true;
        Callback callback;
        float delay = 0; // stored, never waited for
        int retry = 0;
        std::string hashKey;
        bool disableCache = false;
    };

    void Download(bool isContent, const std::string& url, float delay, int retry, bool disableCache,
                  Callback callback);
    void DownloadContent(const std::string& url, float delay, int retry, Callback callback);
    void DownloadFile(const std::string& url, float delay, int retry, Callback callback);
    void DownloadFileDisableCache(const std::string& url, float delay, int retry, Callback callback);
    std::string GetCachedAssetFilePath(const std::string& url) const;
    bool IsAssetCached(const std::string& url) const;
    bool IsTaskExisted(const std::string& hashKey) const;
    static std::string DataAsText(const std::string& data) { return data; }

    void OnReqFinishCallback(bool isSuccess, const std::string& reqUrl, const std::string& data);
    // The failure branch for a request that ends with an error text instead of a response.
    void OnReqErrorCallback(const std::string& error);
    void RemoveCurrentTask();

    std::string CachePath(const std::string& url) const;

    std::deque<DownloadTask> taskList;
    std::map<std::string, std::vector<Callback>> taskDict;
    bool isRunning = false;
    std::optional<DownloadTask> currentTask;

    // Bound by the app: the HTTP client and the persistent data folder.
    static inline platform::HttpClient* http = nullptr;
    static inline std::string persistentDataPath;

private:
    void StartDownload();
    void deliver(const std::string& value);
    bool storeFile(const std::string& body, std::string& path) const;
};

} // namespace VelmorSDK
