#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::string, long long, double, bool>;
// Properties in the order they were given.
using AnalyticsProps = std::vector<std::pair<std::string, AnalyticsValue>>;
using AnalyticsTexts = std::vector<std::pair<std::string, std::string>>;

// Event analytics: device login, super and user properties, plain, first, updatable and overwritable events.
class EventAnalytics {
public:
    enum class PropertyWrite { Once, Add, Set };
    enum class KeyedEvent { First, Updatable, Overwritable };

    virtual ~EventAnalytics() = default;
    virtual void calibrateTime() = 0;
    virtual std::string deviceId() const = 0;
    virtual std::string distinctId() const = 0;
    virtual void login(const std::string& accountId) = 0;
    virtual void setSuperProperty(const std::string& key, const AnalyticsValue& value) = 0;
    virtual void enableAutoEvents(int kinds) = 0;
    virtual void userProperty(PropertyWrite write, const std::string& key, const AnalyticsValue& value) = 0;
    virtual void track(const std::string& name, const AnalyticsProps& props) = 0;
    virtual void trackKeyed(KeyedEvent kind, const std::string& name, const std::string& eventId,
                            const AnalyticsProps& props) = 0;
};

// Game analytics: progression, design, resource and purchase events, custom dimensions.
class GameAnalytics {
public:
    enum class Progression { Start = 1, Complete = 2, Fail = 3 };
    enum class Flow { Source, Sink };

    virtual ~GameAnalytics() = default;
    virtual void progression(Progression status, const std::string& levelId) = 0;
    virtual void progression(Progression status, const std::string& levelId, int score) = 0;
    virtual void design(const std::string& name) = 0;
    virtual void design(const std::string& name, float value) = 0;
    virtual void resource(Flow flow, const std::string& currency, int amount, const std::string& itemType,
                          const std::string& itemId) = 0;
    virtual void business(const std::string& currency, int amountCents, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) = 0;
    virtual void customDimension(int slot, const std::string& value) = 0;
};

// What the attribution service is started with. The developer key is a secret of the build: it is
// handed to the service and never recorded.
struct AttributionSetup {
    std::string devKey;
    std::string appId;
    std::string customerUserId;
    AnalyticsTexts additionalData; // sent along with what the service reports
};

// Attribution: named events with text values, and ad revenue.
class Attribution {
public:
    virtual ~Attribution() = default;
    // Also starts its reporting of ad revenue.
    virtual void start(const AttributionSetup& setup) = 0;
    virtual void sendEvent(const std::string& name, const AnalyticsTexts& values) = 0;
    virtual void adRevenue(const std::string& network, double value, const std::string& currency,
                           const AnalyticsTexts& extra) = 0;
};

// The cloud platform's app analytics: named events with text parameters.
class AppAnalytics {
public:
    virtual ~AppAnalytics() = default;
    virtual void logEvent(const std::string& name, const AnalyticsTexts& params) = 0;
};

} // namespace platform
