/*
 * Turns records into JSON and back by way of the tuple that each type's fields() returns. Sample
 * gives its members distinct defaults, so a member left alone can be told from one that was read.
 * It has no equality operator, so whole records are compared by their JSON text.
 */
#include "platform/record.h"

#include <array>
#include <clocale>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Inner {
    float x = 0;
    float y = 0;
    static constexpr auto fields() {
        return std::tuple{platform::field("x", &Inner::x), platform::field("y", &Inner::y)};
    }
};

struct Sample {
    int count = 7;
    long long big = -1;
    float ratio = 0.5f;
    bool flag = true;
    std::string name = "def";
    std::vector<int> ids;
    std::array<int, 3> fixed{1, 2, 3};
    std::vector<Inner> points;
    Inner at{-1, -1};
    static constexpr auto fields() {
        using platform::field;
        return std::tuple{
            field("count", &Sample::count), field("big", &Sample::big),       field("ratio", &Sample::ratio),
            field("flag", &Sample::flag),   field("name", &Sample::name),     field("ids", &Sample::ids),
            field("fixed", &Sample::fixed), field("points", &Sample::points), field("at", &Sample::at)};
    }
};

TEST(Record, WritesEveryFieldInDeclarationOrderWithoutBlanks) {
    Sample s;
    s.ratio = 3.0f;
    s.name = "a\"b\\c\n";
    s.ids = {4, 5};
    s.points = {{1.5f, 2}};
    EXPECT_EQ(platform::toJson(s),
              R"({"count":7,"big":-1,"ratio":3,"flag":true,"name":"a\"b\\c\n","ids":[4,5],"fixed":[1,2,3],)"
              R"("points":[{"x":1.5,"y":2}],"at":{"x":-1,"y":-1}})");
}

TEST(Record, ReadsBackWhatItWrites) {
    Sample s;
    // Written as a subtraction because 2147483648 alone does not fit an int.
    s.count = -2147483647 - 1;
    // This is 2^53 + 1, which a double cannot hold: a detour through double would give
    // 9007199254740992.
    s.big = 9007199254740993LL;
    s.ratio = 0.1f;
    s.flag = false;
    s.name = "ünïcode";
    s.ids = {1, 2, 3};
    s.fixed = {9, 8, 7};
    s.points = {{0.2f, -3}, {4, 5}};
    s.at = {6, 7};
    Sample back;
    back.count = 0;
    ASSERT_TRUE(platform::fromJson(platform::toJson(s), back));
    EXPECT_EQ(platform::toJson(back), platform::toJson(s));
    EXPECT_EQ(back.ratio, 0.1f);
    EXPECT_EQ(back.big, 9007199254740993LL);
}

TEST(Record, MissingOrMistypedFieldsKeepTheCallersDefault) {
    struct Case {
        const char* json;
        const char* why;
    };
    // Each text is a valid object, so fromJson returns true while every member keeps its default.
    // Lists are taken whole or not at all: [1,"a"] does not leave a 1 in ids, and [1,2] does not
    // change fixed. 2147483648 is one more than a 32-bit int can hold.
    const Case cases[] = {
        {R"({})", "all missing"},
        {R"({"count":"7x","big":true,"ratio":"x","flag":1,"name":5,"ids":[1,"a"],"at":[1]})", "wrong types"},
        {R"({"count":2147483648,"ids":{},"fixed":[1,2],"points":[1]})", "out of range and wrong shapes"},
        {R"({"fixed":[1,2,3,4],"unknown":12})", "array too long, unknown member"},
    };
    for (const auto& c : cases) {
        Sample s;
        ASSERT_TRUE(platform::fromJson(c.json, s)) << c.why;
        EXPECT_EQ(platform::toJson(s), platform::toJson(Sample{})) << c.why;
    }
}

TEST(Record, WholeFloatsReadIntoIntegersAndPartialPointsKeepTheirOtherMember) {
    Sample s;
    ASSERT_TRUE(platform::fromJson(R"({"count":12.0,"at":{"y":4}})", s));
    EXPECT_EQ(s.count, 12);
    // The default -1 comes from Sample; a freshly made Inner would have 0 here.
    EXPECT_EQ(s.at.x, -1);
    EXPECT_EQ(s.at.y, 4);
    // Reads into the same record again. 12.5 is not whole, so count keeps the 12 from the first
    // read, not the default 7.
    ASSERT_TRUE(platform::fromJson(R"({"count":12.5})", s));
    EXPECT_EQ(s.count, 12);
}

TEST(Record, TextThatIsNotAnObjectLeavesTheRecordUntouched) {
    // The last text holds a good count before its stray comma, so the whole text must parse before
    // any member is set.
    for (const char* text : {"", "{", "not json", "[1,2]", "\"text\"", "{\"count\":1,}"}) {
        Sample s;
        s.count = 99;
        EXPECT_FALSE(platform::fromJson(text, s)) << text;
        EXPECT_EQ(s.count, 99) << text;
    }
}

TEST(Record, NumbersIgnoreTheLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied because a later setlocale call may overwrite the string that previous points to.
    std::string saved = previous ? previous : "C";
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(platform::formatNumber(3.25f), "3.25");
    Sample s;
    EXPECT_TRUE(platform::fromJson(R"({"ratio":2.5})", s));
    EXPECT_EQ(s.ratio, 2.5f);
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Record, FloatsPrintShortAndWhole) {
    EXPECT_EQ(platform::formatNumber(3.0f), "3");
    EXPECT_EQ(platform::formatNumber(0.012345f), "0.012345");
    EXPECT_EQ(platform::formatNumber(-0.5), "-0.5");
    // The division gives infinity, which JSON cannot express, so it prints as 0.
    EXPECT_EQ(platform::formatNumber(1.0f / 0.0f), "0");
}

} // namespace
