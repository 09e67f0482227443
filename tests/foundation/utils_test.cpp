/*
 * Pins the text, number, time and list helpers of Utils, and two of the SDK's VelmorUtils, to
 * exact results on fixed inputs. The tests share no data and can run in any order. The one that
 * reads the time replaces the clock for its own scope, and the one that shuffles compares sorted
 * contents, so no result depends on the day or on chance.
 */
#include "foundation/sdk/velmor_utils.h"
#include "foundation/utils.h"
#include "platform/clock.h"

#include <clocale>
#include <gtest/gtest.h>

namespace {

using VelmorGame::Utils;

TEST(Utils, ParserIntTakesTheWholeText) {
    struct Case {
        const char* text;
        int fallback;
        int result;
    };
    // Text that is not wholly an int gives the fallback, not its leading digits: 12.5 gives 3, not
    // 12. 2147483648 is one past the largest int and falls back too. The lowest int is written as
    // a subtraction because 2147483648 does not fit an int before the minus applies.
    const Case cases[] = {
        {" 42 ", 0, 42},
        {"-7", 0, -7},
        {"+5", 0, 5},
        {"12.5", 3, 3},
        {"1,000", 3, 3},
        {"", 3, 3},
        {"2147483648", 3, 3},
        {"2147483647", 3, 2147483647},
        {"-2147483648", 3, -2147483647 - 1},
        {"0x10", 3, 3},
        {"1e3", 3, 3},
        {"12a", 3, 3},
        {"- 1", 3, 3},
        {"--1", 3, 3},
        {"\t9\n", 0, 9},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utils::ParserInt(c.text, c.fallback), c.result) << '"' << c.text << '"';
    EXPECT_EQ(Utils::ParserInt(std::nullopt, 3), 3);
    EXPECT_EQ(VelmorSDK::VelmorUtils::ParserInt("8", 0), 8);
}

TEST(Utils, NumberAndTimeTexts) {
    EXPECT_EQ(Utils::FormatTime(59), "00:59");
    EXPECT_EQ(Utils::FormatTime(125), "02:05");
    // Minutes are not folded into hours: 6000 / 60 = 100.
    EXPECT_EQ(Utils::FormatTime(6000), "100:00");
    EXPECT_EQ(Utils::FormatN0(1234), "1,234");
    EXPECT_EQ(Utils::FormatN0(999), "999");
    EXPECT_EQ(Utils::FormatN0(-1234567), "-1,234,567");
    EXPECT_EQ(Utils::FormatN0(0), "0");
}

TEST(Utils, SplitsKeepEmptyParts) {
    EXPECT_EQ(Utils::SplitStr("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_TRUE(Utils::SplitStr("").empty());
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // A part counts only with exactly one equals sign, so b and c=2=3 are dropped, while d= keeps
    // its empty value.
    EXPECT_EQ(Utils::ParseUmengParam("a=1;b;c=2=3;d="), (Pairs{{"a", "1"}, {"d", ""}}));
    EXPECT_TRUE(Utils::ParseUmengParam("").empty());
}

TEST(Utils, DebugLinesNameTheirKind) {
    using Type = VelmorGame::EventDefine::DebugType;
    EXPECT_EQ(Utils::DebugLine(Type::STAT_INFO, "x"), "[VelmorGame] [debug:STAT_INFO] x");
    // A value without a name is printed as its number.
    EXPECT_EQ(Utils::DebugLine(static_cast<Type>(9), "x"), "[VelmorGame] [debug:9] x");
}

TEST(Utils, Md5IsLowerCaseHex) {
    EXPECT_EQ(Utils::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(VelmorSDK::VelmorUtils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Utils, TimeStampsCountUtcSeconds) {
    // The clock counts milliseconds, so 100'000 reads as 100 seconds.
    platform::ManualClock clock(100'000);
    platform::ScopedClock scoped(clock);
    EXPECT_EQ(Utils::GetTimeStamp(true), 100);
    EXPECT_EQ(Utils::GetUnixTime(), 100);
}

TEST(Utils, ShuffleAndRemoveAt) {
    std::vector<int> none, one{1}, many{1, 2, 3, 4, 5};
    Utils::Shuffle(none);
    Utils::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{1});
    Utils::Shuffle(many);
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Utils::RemoveAt(many, 1), (std::vector<int>{1, 3, 4, 5}));
    // RemoveAt returned a shorter list; the one passed in still has its five elements.
    EXPECT_EQ(Utils::JoinToString(many, "-"), "1-2-3-4-5");
}

} // namespace
