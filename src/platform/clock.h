#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A length of time, counted in milliseconds; negative when the end lies before the start.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan fromMillis(std::int64_t ms) { return TimeSpan{ms}; }
    // Rounded to the nearest millisecond, so that 0.29 s is 290 ms and not 289.
    static constexpr TimeSpan fromSeconds(double s) {
        return TimeSpan{static_cast<std::int64_t>(s * 1000.0 + (s < 0 ? -0.5 : 0.5))};
    }
    static constexpr TimeSpan fromMinutes(double m) { return fromSeconds(m * 60.0); }
    static constexpr TimeSpan fromHours(double h) { return fromSeconds(h * 3600.0); }
    static constexpr TimeSpan fromDays(double d) { return fromSeconds(d * 86400.0); }

    constexpr std::int64_t totalMillis() const { return ms_; }
    constexpr double totalSeconds() const { return static_cast<double>(ms_) / 1000.0; }
    constexpr double totalMinutes() const { return totalSeconds() / 60.0; }
    constexpr double totalHours() const { return totalSeconds() / 3600.0; }
    constexpr double totalDays() const { return totalSeconds() / 86400.0; }

    // Whole parts, truncated toward zero like the totals they come from.
    constexpr int days() const { return static_cast<int>(ms_ / 86'400'000); }
    constexpr int hours() const { return static_cast<int>(ms_ / 3'600'000 % 24); }
    constexpr int minutes() const { return static_cast<int>(ms_ / 60'000 % 60); }
    constexpr int seconds() const { return static_cast<int>(ms_ / 1000 % 60); }

    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan{ms_ + o.ms_}; }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan{ms_ - o.ms_}; }
    constexpr TimeSpan operator-() const { return TimeSpan{-ms_}; }
    // Written out: clang-tidy takes a defaulted three-way comparison for a null-pointer literal.
    constexpr std::strong_ordering operator<=>(const TimeSpan& o) const { return ms_ <=> o.ms_; }
    constexpr bool operator==(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(std::int64_t ms) : ms_(ms) {}
    std::int64_t ms_ = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar reading: a date and a wall-clock time with no zone attached. The game's date-times are
// local readings; the default value, 0001-01-01 00:00:00, stands for "unset". Arithmetic moves the
// reading itself, so adding a day keeps the hour across a change to or from daylight saving time.
class DateTime {
public:
    constexpr DateTime() = default;
    // Fields out of range are carried over (month 13 is January of the next year, and so on).
    static DateTime of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                       int millisecond = 0);

    // Readings of a Unix instant in the local zone (TZ) or in UTC.
    static DateTime localFromUnixMillis(std::int64_t unixMs);
    static DateTime utcFromUnixMillis(std::int64_t unixMs);
    // The Unix instant of this local reading; a reading inside a skipped or repeated hour is resolved
    // as the C library's mktime resolves it.
    std::int64_t localToUnixMillis() const;
    // This reading taken as UTC.
    std::int64_t utcToUnixMillis() const;

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    DayOfWeek dayOfWeek() const;
    int dayOfYear() const;
    DateTime date() const; // midnight of the same day
    bool unset() const { return year() == 1; }

    DateTime addMillis(std::int64_t ms) const { return DateTime{ticks_ + ms}; }
    DateTime addSeconds(double s) const { return *this + TimeSpan::fromSeconds(s); }
    DateTime addMinutes(double m) const { return *this + TimeSpan::fromMinutes(m); }
    DateTime addHours(double h) const { return *this + TimeSpan::fromHours(h); }
    DateTime addDays(double d) const { return *this + TimeSpan::fromDays(d); }
    // Keeps the day of the month, or the month's last day when it is shorter.
    DateTime addMonths(int months) const;
    DateTime addYears(int years) const { return addMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return DateTime{ticks_ + span.totalMillis()}; }
    DateTime operator-(TimeSpan span) const { return DateTime{ticks_ - span.totalMillis()}; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::fromMillis(ticks_ - other.ticks_); }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }
    bool operator==(const DateTime&) const = default;

    // Milliseconds since 0001-01-01 00:00:00 of the same reading.
    std::int64_t ticks() const { return ticks_; }

    // Patterns know yyyy, yy, MM, M, dd, d, HH, H, mm, ss and fff; every other character stands as
    // it is. format() without a pattern gives the game's one text form, "yyyy-MM-dd HH:mm:ss".
    std::string format(std::string_view pattern = kDefaultPattern) const;
    static std::optional<DateTime> parseExact(std::string_view text, std::string_view pattern);
    // Reads the default form, a "T" in place of the space, an optional ".fff", or a date alone.
    static std::optional<DateTime> parse(std::string_view text);

    static constexpr std::string_view kDefaultPattern = "yyyy-MM-dd HH:mm:ss";

private:
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

// Days in a month of the proleptic Gregorian calendar.
int daysInMonth(int year, int month);
bool isLeapYear(int year);

// The one source of time. The system clock reads the device; the manual clock is set by tests and by
// playtest and then moved along with the frames.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t unixMillis() const = 0;

    DateTime now() const { return DateTime::localFromUnixMillis(unixMillis()); }
    DateTime utcNow() const { return DateTime::utcFromUnixMillis(unixMillis()); }
    std::int64_t unixSeconds() const;
    // Seconds of the local (or UTC) reading since the reading 1970-01-01 00:00:00, cut to 32 bits.
    std::int32_t timeStamp(bool utc) const;

    // The clock the game reads; the system clock until another is installed. The caller keeps an
    // installed clock alive until it installs another or nullptr.
    static Clock& current();
    static void install(Clock* clock);
};

class SystemClock final : public Clock {
public:
    std::int64_t unixMillis() const override;
};

// Counts microseconds inside, so that frames of 1/60 s add up to whole seconds without drift.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t unixMs = 0) : us_(unixMs * 1000) {}
    std::int64_t unixMillis() const override;
    void setUnixMillis(std::int64_t ms) {
        us_ = ms * 1000;
        fraction_ = 0;
    }
    void setLocal(DateTime local) { setUnixMillis(local.localToUnixMillis()); }
    void advance(TimeSpan span) { us_ += span.totalMillis() * 1000; }
    void advanceSeconds(double seconds);

private:
    std::int64_t us_;
    double fraction_ = 0; // of a microsecond
};

// Installs a clock for the life of a scope and puts the previous one back.
class ScopedClock {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

// A seeded source of chance whose draws are the same on every machine for the same seed (the range
// mapping is our own, not the standard library's unspecified distributions).
class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed);
    virtual ~Random() = default;

    void seed(std::uint64_t seed);
    virtual std::uint64_t next(); // 64 even bits

    // [lo, hi): lo when the range is empty.
    int rangeExclusive(int lo, int hi);
    // [lo, hi]: lo when hi < lo.
    int rangeInclusive(int lo, int hi);
    // [0, 1) and [lo, hi].
    double unit();
    float rangeInclusive(float lo, float hi);

    // The source the game draws from; a seeded default until another is installed.
    static Random& current();
    static void install(Random* random);

private:
    std::uint64_t below(std::uint64_t bound); // [0, bound), bound > 0
    std::uint64_t state_[4];
};

} // namespace platform
