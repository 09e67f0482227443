#pragma once

#include "platform/clock.h"
#include "platform/services/delivery.h"

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The cloud platform's remote configuration: defaults, fetch, activate and values read by type.
class CloudRemoteConfig {
public:
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { None, Throttled, Other };
    struct FetchInfo {
        FetchStatus lastStatus = FetchStatus::Pending;
        FailureReason reason = FailureReason::None;
        DateTime throttledUntil;
        DateTime lastFetchTime;
    };

    virtual ~CloudRemoteConfig() = default;
    virtual void setDefaults(std::map<std::string, std::string> defaults,
                             std::function<void(ServiceResult)> done) = 0;
    virtual void fetchAndActivate(std::function<void(ServiceResult)> done) = 0;
    virtual void fetch(std::chrono::seconds cacheExpiry, std::function<void(ServiceResult)> done) = 0;
    virtual void activate(std::function<void(ServiceResult)> done) = 0;
    virtual FetchInfo info() const = 0;
    // The active value, else the default; nothing when the key has neither.
    virtual std::optional<std::string> value(std::string_view key) const = 0;

    // The typed readings of a value's text: a switch knows 1/true/t/yes/y/on and 0/false/f/no/n/off
    // and the empty text (any case); a number is decimal with a point. Nothing when it does not read.
    static std::optional<bool> asSwitch(std::string_view text);
    static std::optional<double> asNumber(std::string_view text);
};

// The second remote configuration: one fetch, then text values by key.
class AdRemoteConfig {
public:
    enum class Origin { Default, Cached, Remote };
    enum class Status { Success, Failure, Pending };
    struct Fetched {
        Origin origin = Origin::Default;
        Status status = Status::Pending;
        std::string body;
    };

    virtual ~AdRemoteConfig() = default;
    // Starts the service's online core; fetch only after this has answered.
    virtual void initializeCore(std::function<void(ServiceResult)> done) = 0;
    // Fetches with empty user and app attribute sets.
    virtual void fetch(std::function<void(const Fetched&)> done) = 0;
    virtual std::string text(std::string_view key, std::string_view fallback) const = 0;
};

} // namespace platform
