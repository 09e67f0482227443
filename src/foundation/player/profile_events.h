#pragma once

#include "services/analytics/analytics_sink.h"

#include <string>

// Shared pieces of the profile's analytics calls.
namespace profile_events {

// Level ids in analytics: "n" and six digits.
std::string levelId(int level);

void taEvent(std::string_view name, analytics::Properties properties);
void taSet(std::string_view key, analytics::Value value);
void taAdd(std::string_view key, analytics::Value value);
void fe(std::string_view name, analytics::Properties parameters = {});
void at(std::string_view name, analytics::Properties values = {});
// The same event to attribution and app analytics, with the same text values.
void atAndFe(std::string_view atName, std::string_view feName, analytics::Properties values);

} // namespace profile_events
