/*
 * Pins down the calendar type, the clocks and the random source that the rest of the program
 * builds on. Tests that depend on a time zone set one for the process through ZoneScope, and the
 * clock tests move a manual clock, so the results do not depend on the machine. The random tests
 * cover repeatable sequences, the ends of ranges and replacing the current source.
 */
#include "platform/clock.h"

#include <climits>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <set>
#include <string>

using platform::DateTime;
using platform::DayOfWeek;
using platform::TimeSpan;

namespace {

// Runs a test in a named zone and puts the previous one back.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // The old value is copied into a string first, because the pointer from getenv may no
        // longer be valid after setenv.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        // Makes the C library read TZ again, so that the new zone takes effect.
        tzset();
    }
    ~ZoneScope() {
        // Empty means that no zone was set before, so the variable is removed rather than set to
        // nothing.
        if (previous_.empty())
            unsetenv("TZ");
        else
            setenv("TZ", previous_.c_str(), 1);
        tzset();
    }

private:
    std::string previous_;
};

} // namespace

TEST(DateTime, DefaultIsUnsetYearOne) {
    DateTime unset;
    EXPECT_TRUE(unset.unset());
    EXPECT_EQ(unset.format(), "0001-01-01 00:00:00");
    EXPECT_EQ(unset.dayOfWeek(), DayOfWeek::Monday);
    EXPECT_FALSE(DateTime::of(2027, 1, 5).unset());
}

TEST(DateTime, FieldsAndCarryOver) {
    const DateTime t = DateTime::of(2027, 1, 5, 12, 34, 56, 789);
    EXPECT_EQ(t.year(), 2027);
    EXPECT_EQ(t.month(), 1);
    EXPECT_EQ(t.day(), 5);
    EXPECT_EQ(t.hour(), 12);
    EXPECT_EQ(t.minute(), 34);
    EXPECT_EQ(t.second(), 56);
    EXPECT_EQ(t.millisecond(), 789);
    EXPECT_EQ(t.dayOfWeek(), DayOfWeek::Tuesday);
    // Fields out of range carry over instead of failing: month 13 of 2027 becomes January 2028,
    // and 30 February 2028, a leap year with 29 days in that month, becomes 1 March.
    EXPECT_EQ(DateTime::of(2027, 13, 1), DateTime::of(2028, 1, 1));
    EXPECT_EQ(DateTime::of(2028, 2, 30), DateTime::of(2028, 3, 1));
    EXPECT_EQ(DateTime::of(2028, 12, 31).dayOfYear(), 366);
}

TEST(DateTime, CalendarArithmetic) {
    const DateTime endOfMonth = DateTime::of(2027, 1, 31, 23, 0, 0);
    EXPECT_EQ(endOfMonth.addHours(2), DateTime::of(2027, 2, 1, 1, 0, 0));
    // Adding months or years keeps to the target month and cuts the day to its last one, so 31
    // January gives 28 February. This differs from of(), which would carry into March.
    EXPECT_EQ(endOfMonth.addMonths(1), DateTime::of(2027, 2, 28, 23, 0, 0));
    EXPECT_EQ(DateTime::of(2028, 2, 29).addYears(1), DateTime::of(2029, 2, 28));
    EXPECT_EQ(DateTime::of(2027, 3, 15).addMonths(-3), DateTime::of(2026, 12, 15));
    EXPECT_EQ(DateTime::of(2027, 1, 1).addDays(-1), DateTime::of(2026, 12, 31));

    const TimeSpan left = DateTime::of(2027, 1, 21, 5, 4, 9) - DateTime::of(2027, 1, 1);
    // Each part is what remains after the larger ones: 20 whole days, then 5 hours, 4 minutes and
    // 9 seconds.
    EXPECT_EQ(left.days(), 20);
    EXPECT_EQ(left.hours(), 5);
    EXPECT_EQ(left.minutes(), 4);
    EXPECT_EQ(left.seconds(), 9);
    EXPECT_LT((DateTime::of(2027, 1, 1) - DateTime::of(2027, 1, 2)).totalSeconds(), 0);
    EXPECT_EQ(DateTime::of(2027, 1, 5, 18, 30).date(), DateTime::of(2027, 1, 5));
}

TEST(DateTime, AddingDaysKeepsTheHourAcrossDaylightSaving) {
    ZoneScope zone("America/New_York");
    // Clocks go forward at 02:00 on 2027-03-14: that local day lasts 23 hours.
    const DateTime before = DateTime::of(2027, 3, 13, 9, 0, 0);
    // Days are added to the wall-clock fields, not as 24 hours. The hour stays 9 even though the
    // real time that passes is 23 hours here and 25 in autumn.
    const DateTime after = before.addDays(1);
    EXPECT_EQ(after.format(), "2027-03-14 09:00:00");
    EXPECT_EQ(after.localToUnixMillis() - before.localToUnixMillis(), 23LL * 3600 * 1000);
    // And back at 02:00 on 2027-11-07: a 25-hour day.
    const DateTime autumn = DateTime::of(2027, 11, 6, 9, 0, 0);
    EXPECT_EQ(autumn.addDays(1).localToUnixMillis() - autumn.localToUnixMillis(), 25LL * 3600 * 1000);
    // A reading taken through an instant comes back to the same wall-clock time.
    EXPECT_EQ(DateTime::localFromUnixMillis(after.localToUnixMillis()), after);
}

TEST(DateTime, LocalAndUtcReadingsOfOneInstant) {
    ZoneScope zone("Europe/Berlin");
    const std::int64_t instant = DateTime::of(2027, 7, 1, 10, 0, 0).utcToUnixMillis();
    EXPECT_EQ(DateTime::utcFromUnixMillis(instant).format(), "2027-07-01 10:00:00");
    // Berlin is two hours ahead of UTC in July.
    EXPECT_EQ(DateTime::localFromUnixMillis(instant).format(), "2027-07-01 12:00:00");
    // An instant before 1970 must round down to the earlier second. Rounding towards zero would
    // give 00:00:00 with a negative millisecond part.
    EXPECT_EQ(DateTime::utcFromUnixMillis(-1).format("yyyy-MM-dd HH:mm:ss.fff"), "1969-12-31 23:59:59.999");
}

TEST(DateTime, FormatAndParse) {
    const DateTime t = DateTime::of(2027, 1, 5, 7, 4, 9);
    EXPECT_EQ(t.format("yy-MM-dd"), "27-01-05");
    // A single letter prints without padding, so d gives 5 and H gives 7, while mm still gives 04.
    EXPECT_EQ(t.format("d/M/yyyy H:mm"), "5/1/2027 7:04");
    EXPECT_EQ(DateTime::parse(t.format()), t);
    EXPECT_EQ(DateTime::parse("2027-01-05T07:04:09"), t);
    EXPECT_EQ(DateTime::parse("2027-01-05"), t.date());
    EXPECT_EQ(DateTime::parseExact("27-01-05", "yy-MM-dd"), t.date());

    // Parsing is strict where of() carries over. It refuses month 13, 29 February in a common
    // year, hour 24, trailing text, digits without padding, and the T form without seconds.
    for (const char* bad : {"", "0", "2027-13-01", "2027-02-29", "2027-01-05 24:00:00",
                            "2027-01-05 10:00:00x", "27-1-5", "2027-01-05T07:04"})
        EXPECT_FALSE(DateTime::parse(bad)) << bad;
    EXPECT_FALSE(DateTime::parseExact("27-1-5", "yy-MM-dd"));
}

TEST(Clock, ManualClockRunsWhereItIsMoved) {
    platform::ManualClock manual;
    platform::ScopedClock scope(manual);
    ZoneScope zone("UTC");
    // The zone has to be set before this call, which turns a local time into an instant. In UTC
    // the time stamp below can be given as a fixed number.
    manual.setLocal(DateTime::of(2027, 1, 7, 12, 0, 0));
    EXPECT_EQ(platform::Clock::current().now(), DateTime::of(2027, 1, 7, 12, 0, 0));
    // Ninety frames of 1/60 second make 1.5 seconds; both the text and the time stamp drop the
    // half.
    manual.advance(TimeSpan::fromSeconds(1.0 / 60.0 * 90));
    EXPECT_EQ(platform::Clock::current().now().format(), "2027-01-07 12:00:01");
    EXPECT_EQ(platform::Clock::current().timeStamp(true), 1799323201);
}

TEST(Clock, LocalTimeStampCountsTheWallClock) {
    ZoneScope zone("Europe/Berlin");
    platform::ManualClock manual(0);
    EXPECT_EQ(manual.timeStamp(true), 0);
    // At the start of 1970 Berlin was one hour ahead, so counting by the wall clock gives 3600
    // where the UTC stamp gives 0.
    EXPECT_EQ(manual.timeStamp(false), 3600);
}

TEST(Random, SameSeedSameDrawsAndRangesHoldTheirEnds) {
    platform::Random a(42), b(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.next(), b.next());

    std::set<int> exclusive, inclusive;
    // With 2000 draws from at most five values, a value that never turns up points to a wrong
    // range, not to chance.
    for (int i = 0; i < 2000; ++i) {
        exclusive.insert(a.rangeExclusive(0, 4));
        inclusive.insert(a.rangeInclusive(0, 4));
        const float f = a.rangeInclusive(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        const double u = a.unit();
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
    }
    EXPECT_EQ(exclusive, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(inclusive, (std::set<int>{0, 1, 2, 3, 4}));
    // An empty or reversed range gives back its first argument.
    EXPECT_EQ(a.rangeExclusive(5, 5), 5);
    EXPECT_EQ(a.rangeInclusive(7, 3), 7);
    // The full int range has 2^32 values, a count that does not fit in an int; an overflow there
    // could make the draws collapse to one value.
    EXPECT_NE(a.rangeInclusive(INT_MIN, INT_MAX), a.rangeInclusive(INT_MIN, INT_MAX));
}

TEST(Random, InstalledSourceIsTheOneDrawnFrom) {
    struct Fixed : platform::Random {
        std::uint64_t next() override { return 1'000'003; }
    } fixed;
    platform::Random::install(&fixed);
    // The fixed draw ends in 3, and with ten values from 10 upwards that gives 10 + 1,000,003 % 10
    // = 13.
    EXPECT_EQ(platform::Random::current().rangeExclusive(10, 20), 13);
    // Must come before the local source goes out of scope, or the program would go on drawing from
    // a destroyed object.
    platform::Random::install(nullptr);
    EXPECT_NE(&platform::Random::current(), &fixed);
}
