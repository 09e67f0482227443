/*
 * Feeds single script lines to parseLine and checks the command it returns or the error it fills
 * in. The result is empty both for a line with nothing to do and for a malformed one; the error
 * message tells these apart.
 */
#include "script.h"

#include <gtest/gtest.h>

using playtest::Verb;

TEST(PlaytestScript, ReadsEachArgumentKind) {
    playtest::ParseError error;
    // Spaces around the command are ignored, and the line number passed in is kept in the result
    // for later messages.
    auto wait = playtest::parseLine("  wait 0.5 ", 3, error);
    ASSERT_TRUE(wait);
    EXPECT_EQ(wait->verb, Verb::Wait);
    EXPECT_DOUBLE_EQ(wait->number, 0.5);
    EXPECT_EQ(wait->line, 3);

    auto pref = playtest::parseLine("pref music_on  0", 1, error);
    ASSERT_TRUE(pref);
    EXPECT_EQ(pref->key, "music_on");
    EXPECT_EQ(pref->text, "0");

    auto tap = playtest::parseLine("tap UIHome/btnStarGame", 1, error);
    ASSERT_TRUE(tap);
    EXPECT_EQ(tap->text, "UIHome/btnStarGame");

    auto drag = playtest::parseLine("drag UILevel/scrollRect 0  -420.5", 1, error);
    ASSERT_TRUE(drag);
    EXPECT_EQ(drag->text, "UILevel/scrollRect");
    EXPECT_DOUBLE_EQ(drag->dx, 0);
    EXPECT_DOUBLE_EQ(drag->dy, -420.5);

    auto offline = playtest::parseLine("offline on", 1, error);
    ASSERT_TRUE(offline);
    EXPECT_TRUE(offline->on);

    // The JSON is taken as the untouched rest of the line, so the space inside it survives.
    auto profile = playtest::parseLine(R"(profile {"GameMoney": 5})", 1, error);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->text, R"({"GameMoney": 5})");
    EXPECT_TRUE(playtest::beforeStartOnly(profile->verb));
    EXPECT_FALSE(playtest::beforeStartOnly(Verb::Tap));
}

TEST(PlaytestScript, SkipsCommentsAndBlankLines) {
    playtest::ParseError error;
    EXPECT_FALSE(playtest::parseLine("", 1, error));
    EXPECT_FALSE(playtest::parseLine("   # a note", 2, error));
    // No command and no message means the line can be skipped.
    EXPECT_TRUE(error.message.empty());
}

TEST(PlaytestScript, RefusesMalformedLinesNamingThem) {
    struct Case {
        const char* line;
        const char* fragment;
    };
    for (auto [line, fragment] : {
             // Each fragment is a piece of the expected message, so the wording around it may
             // change. Some pairs mark a limit: wait takes 0.5 but not -1, and play refuses 2.5
             // because it needs a whole number.
             Case{"jump", "unknown command"},
             Case{"wait", "number"},
             Case{"wait -1", "number"},
             Case{"wait soon", "number"},
             Case{"play 2.5", "whole"},
             Case{"start now", "no argument"},
             Case{"offline maybe", "on or off"},
             Case{"clock 2027-01-05 12:00", "time like"},
             Case{"profile [1]", "JSON object"},
             Case{"pref lonely", "key and a text"},
             Case{"tap", "needs an argument"},
             Case{"drag UILevel", "path and a move"},
             Case{"drag UILevel 0 up", "two numbers"},
         }) {
        playtest::ParseError error;
        EXPECT_FALSE(playtest::parseLine(line, 7, error)) << line;
        // There is no command to carry the line number here, so the error must.
        EXPECT_EQ(error.line, 7) << line;
        EXPECT_NE(error.message.find(fragment), std::string::npos) << line << ": " << error.message;
    }
}
