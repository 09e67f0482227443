#pragma once

#include "platform/services/delivery.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

// One ad network: banner, interstitial and rewarded video by unit (or placement) id. Both networks the
// game uses offer this much; each is one instance.
class AdNetwork {
public:
    enum class Format { Banner, Interstitial, Rewarded };
    enum class BannerPosition { Top, Bottom };
    enum class Event { Loaded, FailedToLoad, Opened, Closed, Reward, Impression, Click, Paid, Completed };

    struct Notice {
        Event event;
        Format format;
        std::string unitId;
        std::string error;            // for FailedToLoad
        std::int64_t valueMicros = 0; // for Paid: millionths of the currency
        std::string currency;
    };
    struct Request {
        bool nonPersonalised = false;
        std::vector<std::string> testDevices;
    };

    virtual ~AdNetwork() = default;
    // Gives the start state of each partner adapter by name.
    virtual void start(std::function<void(std::map<std::string, bool> adapters)> done) = 0;
    // Notices arrive on the main thread, on a later frame than what caused them.
    virtual void setListener(std::function<void(const Notice&)> listener) = 0;
    virtual void loadBanner(const std::string& unitId, BannerPosition position, const Request& request) = 0;
    virtual void showBanner(bool shown) = 0;
    virtual void load(Format format, const std::string& unitId, const Request& request) = 0;
    virtual bool ready(Format format, const std::string& unitId) const = 0;
    virtual void show(Format format, const std::string& unitId) = 0;
    virtual void dispose(Format format, const std::string& unitId) = 0;
};

// The user-consent form of the mediation network.
class Consent {
public:
    struct Update {
        bool underAge = false;
        bool debugGeographyEea = false;
        std::vector<std::string> testDeviceHashes;
    };

    virtual ~Consent() = default;
    virtual void update(const Update& update, std::function<void(ServiceResult)> done) = 0;
    virtual void loadAndShowIfRequired(std::function<void(ServiceResult)> done) = 0;
    virtual bool privacyOptionsRequired() const = 0;
    virtual bool canRequestAds() const = 0;
    virtual void reset() = 0;
};

} // namespace platform
