/*
 * Supplies remote values from a configuration service, with a downloaded table as fallback.
 * GetValue works only after a successful fetch; empty answers for the provider key are counted by
 * Check, which finally asks for the table. Once the table is in, it replaces the service for every
 * key.
 */
#include "services/ads/remote_config_provider.h"

#include "foundation/csv_parser.h"
#include "foundation/sdk/asset_downloader.h"
#include "foundation/sdk/velmor_utils.h"
#include "platform/services/remote_config.h"
#include "services/ads/ad_config.h"

#include <fmt/format.h>

namespace VelmorSDK {

namespace {
constexpr int kTableRetries = 3;
constexpr const char* kProviderKey = "ad_provider";
} // namespace

std::string RemoteConfigProvider::GetValueFromCache(const std::string& key) {
    for (const auto& row : configs)
        if (row.key == key) return row.value;
    return {};
}

void RemoteConfigProvider::FetchFromCDN() {
    if (cdnUrl.empty()) return;
    AssetDownloader::Instance()->DownloadContent(cdnUrl, 0, kTableRetries, [](const std::string& text) {
        auto rows = CsvParser::LoadObjectsFromText<RemoteConfigObject>(text, true);
        if (!rows) {
            VelmorUtils::Log("ServiceRemoteConfig fallback table unreadable");
            return;
        }
        // An unreadable table leaves the earlier rows and the flag untouched, so the service stays
        // the source.
        configs = std::move(*rows);
        isFromCDN_ = true;
    });
}

void RemoteConfigProvider::Reset() {
    configs.clear();
    isFromCDN_ = false;
    ServiceRemoteConfig::retryTimes = 0;
    ServiceRemoteConfig::retryStartTime = 0;
}

void ServiceRemoteConfig::Init() {
    if (!service) return;
    service->fetch([this](const platform::AdRemoteConfig::Fetched& fetched) {
        VelmorUtils::Log(fmt::format("ServiceRemoteConfig fetched origin {} status {} body {}",
                                     static_cast<int>(fetched.origin), static_cast<int>(fetched.status),
                                     fetched.body));
        if (fetched.status != platform::AdRemoteConfig::Status::Success) return;
        // Set before the owner is told, because GetValue returns an empty string until then.
        ready_ = true;
        if (owner_) owner_->OnAdConfigReady();
    });
}

std::string ServiceRemoteConfig::GetValue(const std::string& key) {
    if (!ready_ || !service) return {};
    std::string value = service->text(key, "");
    if (isFromCDN_)
        value = GetValueFromCache(key);
    else if (!isAvailable && key == kProviderKey)
        Check(value);
    VelmorUtils::Log(fmt::format("ServiceRemoteConfig GetValue {} = {} ready {}", key, value, ready_));
    return value;
}

// Counts waits and makes no request until they run out; each GetValue reads the service anew. With
// the defaults, an empty answer at second 10 starts wait 1, one at 13 ends it, and the next starts
// wait 2. After the fifth wait has started, the next empty answer fetches the table. A
// retryStartTime of 0 means no wait is running.
void ServiceRemoteConfig::Check(const std::string& value) {
    if (isAvailable) return;
    if (!value.empty()) {
        isAvailable = true;
        return;
    }
    if (retryTimes >= maxRetryTimes) {
        FetchFromCDN();
        return;
    }
    const float now = appTime ? appTime() : 0.0f;
    if (retryStartTime != 0) {
        if (now - retryStartTime >= retryDelay) retryStartTime = 0;
        return;
    }
    ++retryTimes;
    retryStartTime = now;
}

} // namespace VelmorSDK
