#pragma once

#include "services/analytics/analytics_sink.h"

#include <string_view>

// The attribution service: named events with text values, and ad revenue.
class AttributionEvent {
public:
    static void Send(std::string_view name, analytics::Properties values = {});
    static void LogAdRevenue(std::string_view network, std::string_view mediation, double revenue,
                             std::string_view currency, analytics::Properties extra);
};
