#pragma once

#include "services/analytics/analytics_sink.h"

#include <string_view>

// App analytics of the cloud platform, with text parameters.
class FirebaseEvent {
public:
    static void OnEvent(std::string_view name, analytics::Properties parameters = {});
};
