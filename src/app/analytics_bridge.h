#pragma once

#include "services/analytics/analytics_sink.h"

namespace platform {
class LocalAnalytics;
}

namespace letterwing {

// Hands every analytics call of the game to the device's analytics services.
class AnalyticsBridge : public analytics::Sink {
public:
    explicit AnalyticsBridge(platform::LocalAnalytics& services) : services_(services) {}
    void record(const analytics::Call& call) override;

private:
    platform::LocalAnalytics& services_;
};

} // namespace letterwing
