/*
 * Provides calendar dates, the current time and random numbers. A DateTime is a count of
 * milliseconds from 0001-01-01 with no time zone attached; calendar fields are worked out from it
 * on demand through day counts, and format and parseExact share one table of pattern fields.
 * Clock::current and Random::current give the installed object or a built-in fallback, so calling
 * code can be run on a chosen time or sequence.
 */
#include "platform/clock.h"

#include <array>
#include <chrono>
#include <ctime>

namespace platform {

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerDay = 86'400'000;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kEpochDays = 719'162;

// Rounds down, where plain division rounds towards zero: floorDiv(-1, 1000) is -1, not 0. This
// keeps moments before the epoch in the right day and second.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Days since 1970-01-01 of a civil date (months 1 to 12).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    // Counts January and February as the end of the year before, so the leap day is the last day
    // of a year.
    y -= m <= 2;
    const std::int64_t era = floorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    // Day of the March-based year, from 0. March becomes month 0 and April month 1, so 1 April
    // gives (153 + 2) / 5 = 31.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
    // 1970-01-01 itself: 4 * 146097 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    std::int64_t year;
    int month;
    int day;
};

Civil civilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = floorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days first, so that dividing by 365 gives the year of the era; its last
    // day, 146096, gives 399.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

std::int64_t ticksOfUnixMillis(std::int64_t unixMs) {
    return unixMs + kEpochDays * kMsPerDay;
}
std::int64_t unixMillisOfTicks(std::int64_t ticks) {
    return ticks - kEpochDays * kMsPerDay;
}

DateTime fromTm(const std::tm& tm, int ms) {
    return DateTime::of(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms);
}

// One field of a date-time pattern.
enum class Field { Year4, Year2, Month2, Month, Day2, Day, Hour2, Hour, Minute2, Second2, Milli3, Literal };

struct Token {
    std::string_view text;
    Field field;
    // Fewest digits parseExact accepts, and the width format pads to.
    int minDigits;
    int maxDigits;
};

// Longest first, so that "yyyy" wins over "yy" and "MM" over "M".
constexpr std::array kTokens{
    Token{"yyyy", Field::Year4, 4, 4}, Token{"fff", Field::Milli3, 3, 3}, Token{"yy", Field::Year2, 2, 2},
    Token{"MM", Field::Month2, 2, 2},  Token{"dd", Field::Day2, 2, 2},    Token{"HH", Field::Hour2, 2, 2},
    Token{"mm", Field::Minute2, 2, 2}, Token{"ss", Field::Second2, 2, 2}, Token{"M", Field::Month, 1, 2},
    Token{"d", Field::Day, 1, 2},      Token{"H", Field::Hour, 1, 2},
};

const Token* tokenAt(std::string_view pattern) {
    for (const Token& token : kTokens)
        if (pattern.starts_with(token.text)) return &token;
    return nullptr;
}

struct Fields {
    // Parts absent from a pattern keep these values, so parsing "yyyy-MM-dd" gives midnight.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, milli = 0;

    int& at(Field field) {
        switch (field) {
        case Field::Year4:
        case Field::Year2:
            return year;
        case Field::Month2:
        case Field::Month:
            return month;
        case Field::Day2:
        case Field::Day:
            return day;
        case Field::Hour2:
        case Field::Hour:
            return hour;
        case Field::Minute2:
            return minute;
        case Field::Second2:
            return second;
        default:
            return milli;
        }
    }

    // The month is tested before the day because the day's limit depends on it; 2023-02-29 fails.
    bool valid() const {
        return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
               day <= daysInMonth(year, month) && hour < 24 && minute < 60 && second < 60;
    }
};

void appendNumber(std::string& out, int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

} // namespace

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::of(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // Months outside 1 to 12 carry into the year: month 14 of 2023 becomes February 2024.
    const std::int64_t months = static_cast<std::int64_t>(year) * 12 + (month - 1);
    const std::int64_t y = floorDiv(months, 12);
    const int m = static_cast<int>(months - y * 12) + 1;
    // Days are added to the first of the month, so 31 April becomes 1 May and day 0 the last day
    // of the month before.
    const std::int64_t days = daysFromCivil(y, m, 1) + (day - 1) + kEpochDays;
    const std::int64_t ms = ((static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second) * kMsPerSecond;
    return DateTime{days * kMsPerDay + ms + millisecond};
}

DateTime DateTime::utcFromUnixMillis(std::int64_t unixMs) {
    return DateTime{ticksOfUnixMillis(unixMs)};
}

std::int64_t DateTime::utcToUnixMillis() const {
    return unixMillisOfTicks(ticks_);
}

DateTime DateTime::localFromUnixMillis(std::int64_t unixMs) {
    const std::int64_t seconds = floorDiv(unixMs, kMsPerSecond);
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return utcFromUnixMillis(unixMs);
    // Rounding the seconds down keeps this within 0 to 999 before 1970 too: -1 ms is second -1
    // plus 999 ms.
    return fromTm(tm, static_cast<int>(unixMs - seconds * kMsPerSecond));
}

std::int64_t DateTime::localToUnixMillis() const {
    std::tm tm{};
    tm.tm_year = year() - 1900;
    tm.tm_mon = month() - 1;
    tm.tm_mday = day();
    tm.tm_hour = hour();
    tm.tm_min = minute();
    tm.tm_sec = second();
    // Lets mktime decide whether daylight saving applies at that time.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    return static_cast<std::int64_t>(t) * kMsPerSecond + millisecond();
}

int DateTime::year() const {
    return static_cast<int>(civilFromDays(floorDiv(ticks_, kMsPerDay) - kEpochDays).year);
}
int DateTime::month() const {
    return civilFromDays(floorDiv(ticks_, kMsPerDay) - kEpochDays).month;
}
int DateTime::day() const {
    return civilFromDays(floorDiv(ticks_, kMsPerDay) - kEpochDays).day;
}
int DateTime::hour() const {
    return static_cast<int>(ticks_ - floorDiv(ticks_, kMsPerDay) * kMsPerDay) / 3'600'000;
}
int DateTime::minute() const {
    // The remainder is negative for times before year 1; adding 60 and reducing again turns -1
    // into 59.
    return static_cast<int>(floorDiv(ticks_, 60'000) % 60 + 60) % 60;
}
int DateTime::second() const {
    return static_cast<int>(floorDiv(ticks_, kMsPerSecond) % 60 + 60) % 60;
}
int DateTime::millisecond() const {
    return static_cast<int>((ticks_ % kMsPerSecond + kMsPerSecond) % kMsPerSecond);
}

DayOfWeek DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    const std::int64_t days = floorDiv(ticks_, kMsPerDay);
    // Day 0 gives 1, Monday, so Sunday is 0; the second reduction keeps earlier days within 0 to
    // 6.
    return static_cast<DayOfWeek>(((days + 1) % 7 + 7) % 7);
}

int DateTime::dayOfYear() const {
    const std::int64_t days = floorDiv(ticks_, kMsPerDay) - kEpochDays;
    return static_cast<int>(days - daysFromCivil(civilFromDays(days).year, 1, 1)) + 1;
}

DateTime DateTime::date() const {
    return DateTime{floorDiv(ticks_, kMsPerDay) * kMsPerDay};
}

DateTime DateTime::addMonths(int months) const {
    const Civil c = civilFromDays(floorDiv(ticks_, kMsPerDay) - kEpochDays);
    const std::int64_t total = c.year * 12 + (c.month - 1) + months;
    const int y = static_cast<int>(floorDiv(total, 12));
    const int m = static_cast<int>(total - static_cast<std::int64_t>(y) * 12) + 1;
    // Clamps to the month's length: 31 January plus one month is 28 or 29 February. Without this,
    // `of` would carry the excess into March.
    const int d = std::min(c.day, daysInMonth(y, m));
    return DateTime::of(y, m, d) + (*this - date());
}

std::string DateTime::format(std::string_view pattern) const {
    Fields f{year(), month(), day(), hour(), minute(), second(), millisecond()};
    std::string out;
    while (!pattern.empty()) {
        const Token* token = tokenAt(pattern);
        if (!token) {
            out += pattern.front();
            pattern.remove_prefix(1);
            continue;
        }
        int value = f.at(token->field);
        if (token->field == Field::Year2) value %= 100;
        appendNumber(out, value, token->minDigits);
        pattern.remove_prefix(token->text.size());
    }
    return out;
}

// Matches the whole text, without trimming spaces. Each field takes as many digits as it may, so
// "H" reads 12 as one hour; "7" passes "M" but fails "MM".
std::optional<DateTime> DateTime::parseExact(std::string_view text, std::string_view pattern) {
    Fields f;
    while (!pattern.empty()) {
        const Token* token = tokenAt(pattern);
        if (!token) {
            if (text.empty() || text.front() != pattern.front()) return std::nullopt;
            text.remove_prefix(1);
            pattern.remove_prefix(1);
            continue;
        }
        int value = 0, digits = 0;
        while (digits < token->maxDigits && digits < static_cast<int>(text.size()) && text[digits] >= '0' &&
               text[digits] <= '9')
            value = value * 10 + (text[digits++] - '0');
        if (digits < token->minDigits) return std::nullopt;
        if (token->field == Field::Year2) value += 2000;
        f.at(token->field) = value;
        text.remove_prefix(digits);
        pattern.remove_prefix(token->text.size());
    }
    // Text left over is a failure, as is an impossible date, which `of` would otherwise turn into
    // another day.
    if (!text.empty() || !f.valid()) return std::nullopt;
    return DateTime::of(f.year, f.month, f.day, f.hour, f.minute, f.second, f.milli);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    static constexpr std::array<std::string_view, 6> kForms{
        "yyyy-MM-dd HH:mm:ss",     "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss.fff",
        "yyyy-MM-ddTHH:mm:ss.fff", "yyyy-MM-dd HH:mm",    "yyyy-MM-dd"};
    for (std::string_view form : kForms)
        if (auto parsed = parseExact(text, form)) return parsed;
    return std::nullopt;
}

std::int64_t Clock::unixSeconds() const {
    return floorDiv(unixMillis(), kMsPerSecond);
}

std::int32_t Clock::timeStamp(bool utc) const {
    const DateTime reading = utc ? utcNow() : now();
    // Without `utc` the reading of now() is counted as if it were UTC, so a local time keeps its
    // zone offset in the result.
    const std::int64_t seconds = floorDiv(reading.utcToUnixMillis(), kMsPerSecond);
    // Keeps the low 32 bits: 2147483648 becomes -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(seconds));
}

namespace {
// Not owned; null selects the system clock. An installed clock has to live until it is replaced.
Clock* installedClock = nullptr;
Random* installedRandom = nullptr;
} // namespace

Clock& Clock::current() {
    static SystemClock system;
    return installedClock ? *installedClock : system;
}

void Clock::install(Clock* clock) {
    installedClock = clock;
}

std::int64_t SystemClock::unixMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Reads the old clock before replacing it, so scopes can be nested and each restores the one
// before, provided they end in reverse order.
ScopedClock::ScopedClock(Clock& clock) : previous_(installedClock) {
    Clock::install(&clock);
}
ScopedClock::~ScopedClock() {
    Clock::install(previous_);
}

namespace {
std::uint64_t splitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

Random::Random(std::uint64_t seed) {
    this->seed(seed);
}

void Random::seed(std::uint64_t seed) {
    // The by-value `seed` serves as the running state. Equal seeds give equal sequences, and the
    // words cannot all be zero, a state in which next would return 0 for ever.
    for (auto& word : state_)
        word = splitMix(seed);
}

// One step of xoshiro256**. The result and `t` are taken from the old state, so both come before
// the updates.
std::uint64_t Random::next() {
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

// `bound` must not be 0. For 10, 2^64 leaves a remainder of 6, so draws 0 to 5 are thrown away and
// the rest divides evenly.
std::uint64_t Random::below(std::uint64_t bound) {
    // Rejects the short tail so that every value is equally likely.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t r = next();
        if (r >= threshold) return r % bound;
    }
}

int Random::rangeExclusive(int lo, int hi) {
    // An empty range gives `lo` without using up a draw.
    if (hi <= lo) return lo;
    return static_cast<int>(lo + static_cast<std::int64_t>(
                                     below(static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo))));
}

int Random::rangeInclusive(int lo, int hi) {
    // With `hi` equal to `lo` the code goes on and uses a draw, unlike rangeExclusive. The width
    // is computed in 64 bits, so the full int range does not overflow.
    if (hi < lo) return lo;
    return static_cast<int>(lo + static_cast<std::int64_t>(below(
                                     static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo + 1))));
}

double Random::unit() {
    // The top 53 bits, as many as a double holds exactly, give values from 0 up to but not
    // including 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

float Random::rangeInclusive(float lo, float hi) {
    // Dividing by 2^24 - 1 rather than 2^24 lets `t` reach 1, so `hi` itself can come out.
    constexpr double kTop = static_cast<double>((1u << 24) - 1);
    const double t = static_cast<double>(next() >> 40) / kTop;
    return static_cast<float>(lo + (static_cast<double>(hi) - lo) * t);
}

Random& Random::current() {
    static Random fallback;
    return installedRandom ? *installedRandom : fallback;
}

void Random::install(Random* random) {
    // Not owned; null returns current to its shared fallback.
    installedRandom = random;
}

} // namespace platform
