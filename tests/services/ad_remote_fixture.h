#pragma once

#include "platform/main_queue.h"
#include "platform/services/remote_config.h"
#include "services/ads/ad_config.h"
#include "services/ads/remote_config_provider.h"

#include <map>
#include <string>

// The second remote configuration answering from a table, on the next frame.
class FakeAdRemote final : public platform::AdRemoteConfig {
public:
    std::map<std::string, std::string, std::less<>> values;
    Status status = Status::Success;

    void initializeCore(std::function<void(platform::ServiceResult)> done) override {
        platform::MainQueue::post([done] { done({}); });
    }
    void fetch(std::function<void(const Fetched&)> done) override {
        platform::MainQueue::post([this, done] { done({Origin::Remote, status, "{}"}); });
    }
    std::string text(std::string_view key, std::string_view fallback) const override {
        auto it = values.find(key);
        return it == values.end() ? std::string{fallback} : it->second;
    }
};

// Binds a fake service for the length of a test and clears the SDK's process-wide flags.
struct AdRemoteFixture {
    FakeAdRemote remote;
    AdRemoteFixture() {
        platform::MainQueue::clear();
        VelmorSDK::RemoteConfigProvider::Reset();
        VelmorSDK::ServiceRemoteConfig::service = &remote;
        VelmorSDK::AdConfig::hasAdmobBidding = false;
        VelmorSDK::AdConfig::admobBiddingReady = false;
    }
    ~AdRemoteFixture() {
        VelmorSDK::ServiceRemoteConfig::service = nullptr;
        VelmorSDK::ServiceRemoteConfig::appTime = nullptr;
        VelmorSDK::RemoteConfigProvider::Reset();
        VelmorSDK::AdConfig::hasAdmobBidding = false;
        platform::MainQueue::clear();
    }
    // Starts the configuration and delivers the fetch.
    void fetch(VelmorSDK::AdConfig& config) {
        config.Init();
        platform::MainQueue::runPending();
    }
};
