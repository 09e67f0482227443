#pragma once

#include "platform/clock.h"

#include <optional>
#include <string>
#include <string_view>

// The calendar readings the profile's day logic takes of a local date-time.
namespace profile_dates {

using platform::DateTime;

inline int dayOfMonth(const DateTime& t) {
    return t.day();
}
inline int weekday(const DateTime& t) {
    return static_cast<int>(t.dayOfWeek());
} // 0 Sunday
inline DateTime midnight(const DateTime& t) {
    return t.date();
}
inline DateTime addDays(const DateTime& t, int days) {
    return t.addDays(days);
}
inline bool isUnset(const DateTime& t) {
    return t.unset();
}

// End times are written "yyyy-MM-dd HH:mm:ss" (24-hour clock) and read back by the general parser.
inline std::string formatDateTime(const DateTime& t) {
    return t.format();
}
inline std::optional<DateTime> parseDateTime(std::string_view text) {
    return DateTime::parse(text);
}

// Retention dates: exactly "yy-MM-dd".
inline std::string formatShortDate(const DateTime& t) {
    return t.format("yy-MM-dd");
}
inline std::optional<DateTime> ConvertString2DateTime(std::string_view text) {
    return DateTime::parseExact(text, "yy-MM-dd");
}

} // namespace profile_dates
