#pragma once

#include "platform/record.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class AdRemoteConfig;
}

namespace VelmorSDK {

class AdConfig;

// One row of the fallback table; only key and value are read.
struct RemoteConfigObject {
    std::string key, type, value, segment, priority;
    static constexpr auto fields() {
        using platform::field;
        return std::tuple{field("key", &RemoteConfigObject::key), field("type", &RemoteConfigObject::type),
                          field("value", &RemoteConfigObject::value),
                          field("segment", &RemoteConfigObject::segment),
                          field("priority", &RemoteConfigObject::priority)};
    }
};

// Where the ad SDK reads its remote values from.
class RemoteConfigProvider {
public:
    virtual ~RemoteConfigProvider() = default;
    virtual void Init() {}
    virtual std::string GetValue(const std::string& /*key*/) { return {}; }

    bool ready() const { return ready_; }
    static bool isFromCDN() { return isFromCDN_; }

    // The value of the first row with this key, "" when none.
    static std::string GetValueFromCache(const std::string& key);
    // Downloads the fallback table; no request while no host is set.
    static void FetchFromCDN();

    static inline std::vector<RemoteConfigObject> configs;
    // The table's address, empty while no configuration host is set.
    static inline std::string cdnUrl;

    // Forgets the fetched tables and retries, as a new run starts.
    static void Reset();

protected:
    bool ready_ = false;
    static inline bool isFromCDN_ = false;
};

// The provider over the second remote-configuration service.
class ServiceRemoteConfig : public RemoteConfigProvider {
public:
    explicit ServiceRemoteConfig(AdConfig* owner) : owner_(owner) {}
    void Init() override;
    std::string GetValue(const std::string& key) override;

    static inline int retryTimes = 0;
    static inline float retryStartTime = 0;
    float retryDelay = 3;
    int maxRetryTimes = 5;
    bool isAvailable = false;

    // Bound by the app: the service and the app's running seconds.
    static inline platform::AdRemoteConfig* service = nullptr;
    static inline std::function<float()> appTime;

private:
    void Check(const std::string& value);
    AdConfig* owner_;
};

} // namespace VelmorSDK
