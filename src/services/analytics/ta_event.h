#pragma once

#include "services/analytics/analytics_sink.h"

#include <string_view>

namespace VelmorGame {

enum class TAEventType { ONCE = 0, ADD = 1, SET = 2 };

// Event analytics: plain events and user properties.
class TAEvent {
public:
    static void SendEvent(std::string_view name, analytics::Properties properties,
                          std::string_view extra = "");
    static void SendUserProps(TAEventType type, std::string_view key, analytics::Value value,
                              std::string_view extra = "");
};

} // namespace VelmorGame
