#include "journey.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr const char* kBack = R"(profile {"needGuide": false, )";

// Past the unlock, with a chapter open, home's quote button opens a quote level; solving it books
// the win.
TEST(QuoteRoad, AnUnlockedPlayerSolvesAQuoteFromHome) {
    Journey journey("quote");
    const std::string profile =
        R"(profile {"needGuide": false, "levelProcress": 30, "quoteNeedGuide": false, )"
        R"("quoteLevelProcess": 4, "quoteUnlockLevelCount": 8})";
    ASSERT_EQ(journey.play(profile + "\nstart\ntap btnShowQuote\nwait 2\ndump\nsolve\nwait 2\ndump\n"), 0)
        << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["stack"].back(), "UIQuoteGame");
    EXPECT_EQ(dumps[0]["profile"]["quoteLevelProcess"], 4);
    EXPECT_GT(dumps[1]["profile"]["quoteLevelProcess"].get<int>(), 4);
}

// Winning level 22 unlocks the first chapter; home then leads into the tutorial, whose finger and
// win lead on to the quote screen, and the chapter is played through until the way back to the board.
TEST(QuoteRoad, LevelTwentyTwoUnlocksTheTutorialAndAChapterPlaysThroughBackToTheBoard) {
    Journey journey("quote-chapter");
    std::string script = std::string(kBack) + R"("levelProcress": 21})" + R"(
start
tap UIHome/btnStarGame
wait 1
solve
wait 4
dump
tap UIGame/btnNext
wait 3
tap UIGame/btnBack
wait 2
tap UIHome/btnShowQuote
wait 3
dump
swipe FAME
wait 3
dump
tap UIQuoteTutorial/nextBtn
wait 2
dump
)";
    for (int level = 1; level <= 3; ++level)
        script += "solve\nwait 3\ndump\ntap UIQuoteGame/nextBtn\nwait 3\n";
    script += "dump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 8u);
    EXPECT_EQ(dumps[0]["profile"]["quoteUnlockLevelCount"], 4) << "the win at 22 unlocks chapter 0";
    EXPECT_EQ(dumps[0]["profile"]["quoteUnlockChapterCount"], 1);

    EXPECT_EQ(dumps[1]["stack"].back(), "UIQuoteTutorial");
    EXPECT_EQ(dumps[1]["level"]["answers"], json::array({"FAME"}));
    EXPECT_FALSE(dumps[1]["profile"]["quoteNeedGuide"].get<bool>()) << "cleared on entry";
    const int coins = dumps[1]["profile"]["GameMoney"];
    EXPECT_EQ(dumps[2]["profile"]["quoteLevelProcess"], 1);
    EXPECT_EQ(dumps[2]["profile"]["GameMoney"], coins) << "the tutorial pays nothing";
    EXPECT_EQ(dumps[3]["stack"].back(), "UIQuoteGame");
    EXPECT_EQ(dumps[3]["profile"]["curInLevel"], 1);

    // Levels 1 to 3 each pay a coin a blank, as the coins land on the bar.
    int paid = coins;
    for (int i = 4; i <= 6; ++i) {
        EXPECT_EQ(dumps[static_cast<std::size_t>(i)]["profile"]["quoteLevelProcess"], i - 2);
        EXPECT_GT(dumps[static_cast<std::size_t>(i)]["profile"]["GameMoney"].get<int>(), paid);
        paid = dumps[static_cast<std::size_t>(i)]["profile"]["GameMoney"];
    }
    const json& back = dumps[7];
    EXPECT_EQ(back["stack"].back(), "UIGame") << "after the last unlocked level the next leads to the board";
    const auto open = back["open"].get<std::vector<std::string>>();
    EXPECT_EQ(std::ranges::count(open, "UIQuoteGame"), 0);
    EXPECT_EQ(std::ranges::count(open, "UIQuoteTop"), 0);
    EXPECT_EQ(std::ranges::count(open, "UIGame"), 1);
}

int eventsNamed(const json& dump, std::string_view name) {
    int n = 0;
    for (const json& event : dump["events"])
        n += event["name"] == name;
    return n;
}

// The victory screen's quote button, at the unlocking level, enters as home's does: into the
// tutorial on the first visit, reported as a way in from the victory screen.
TEST(QuoteRoad, TheVictoryQuoteButtonEntersTheTutorial) {
    Journey journey("quote-victory");
    const std::string script = std::string(kBack) + R"("levelProcress": 21})" + R"(
start
tap UIHome/btnStarGame
wait 1
solve
wait 4
dump
tap UIGame/uIGameQuoteBtn
wait 3
dump
)";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(eventsNamed(dumps[1], "star_quote_game_zorv"), 1);
    EXPECT_EQ(eventsNamed(dumps[1], "star_quote_game_home"), 0);
    EXPECT_EQ(dumps[1]["stack"].back(), "UIQuoteTutorial");
    EXPECT_FALSE(dumps[1]["profile"]["quoteNeedGuide"].get<bool>());
    EXPECT_EQ(dumps[1]["profile"]["curInLevel"], dumps[1]["profile"]["quoteLevelProcess"]);
}

// A player far along unlocks at loading the chapters the progress has earned.
TEST(QuoteRoad, LoadingUnlocksTheChaptersThatProgressHasEarned) {
    Journey journey("quote-home-unlock");
    ASSERT_EQ(journey.play(std::string(kBack) + R"("levelProcress": 40, "quoteNeedGuide": false})" +
                           "\nstart\ndump\ntap UIHome/btnShowQuote\nwait 2\ndump\n"),
              0)
        << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["profile"]["quoteUnlockChapterCount"], 2);
    EXPECT_EQ(dumps[0]["profile"]["quoteUnlockLevelCount"], 12);
    EXPECT_EQ(dumps[1]["stack"].back(), "UIQuoteGame");
    EXPECT_FALSE(dumps[1]["level"]["answers"].empty());
}

// Two free hints, then one paid in coins; a replay from the chapter list books five points and
// leaves the frontier; the exit leads home.
TEST(QuoteRoad, HintsFreeThenPaidAReplayAndTheWayHome) {
    Journey journey("quote-hints");
    const std::string script =
        std::string(kBack) + R"("levelProcress": 40, "quoteNeedGuide": false, "quoteLevelProcess": 6})" + R"(
start
tap UIHome/btnShowQuote
wait 2
dump
tap UIQuoteGame/hintBtn
wait 1
tap UIQuoteGame/hintBtn
wait 1
dump
tap UIQuoteGame/hintBtn
wait 1
dump
tap UIQuoteGame/levelBtn
wait 1.5
tap UILevels_Challenge/ListItem20
wait 2
dump
solve
wait 3
dump
tap UIQuoteGame/nextBtn
wait 2
tap UIQuoteGame/exitBtn
wait 2
dump
)";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 6u);
    const json& first = dumps[0]["profile"];
    EXPECT_EQ(dumps[1]["profile"]["quoteTips"], first["quoteTips"].get<int>() - 2);
    EXPECT_EQ(dumps[1]["profile"]["GameMoney"], first["GameMoney"]) << "free hints cost nothing";
    EXPECT_LT(dumps[2]["profile"]["GameMoney"].get<int>(), first["GameMoney"].get<int>()) << "then coins";
    EXPECT_EQ(dumps[2]["profile"]["quoteLevelTipState"], json::array({3})) << "three letters shown, and kept";

    const int replayed = dumps[3]["profile"]["curInLevel"];
    EXPECT_LT(replayed, 6);
    EXPECT_EQ(dumps[4]["profile"]["quoteLevelProcess"], 6) << "a replay leaves the frontier";
    EXPECT_EQ(dumps[4]["profile"]["curInLevel"], replayed + 1);
    EXPECT_EQ(dumps[4]["profile"]["Brilliance"], dumps[3]["profile"]["Brilliance"].get<int>() + 5);
    EXPECT_EQ(dumps[4]["profile"]["quoteLevelTipState"], json::array({3})) << "the frontier's hints stay";
    EXPECT_EQ(dumps[5]["stack"].back(), "UIHome");
}

// A quote of several blanks, one solved, survives a kill and reopens with that blank filled.
TEST(QuoteRoad, AHalfSolvedQuoteResumesAfterAKill) {
    const std::string profile =
        std::string(kBack) + R"("levelProcress": 1430, "quoteNeedGuide": false, "quoteLevelProcess": 704})";
    const std::string open = "\nstart\ndismiss\ntap UIHome/btnShowQuote\nwait 2\ndump\n";
    std::vector<std::string> answers;
    {
        Journey probe("quote-kill-probe");
        ASSERT_EQ(probe.play(profile + open), 0) << probe.errors();
        answers = dumpsOf(probe).at(0)["level"]["answers"].get<std::vector<std::string>>();
    }
    ASSERT_GE(answers.size(), 2u);
    Journey journey("quote-kill");
    ASSERT_EQ(journey.playUntilKilled(profile + open + "swipe " + answers[0] + "\nwait 1\nkill\n"), 0)
        << journey.errors();
    ASSERT_EQ(journey.play(open), 0) << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    const json& resumed = dumps[1];
    EXPECT_EQ(resumed["profile"]["quoteLevelProcess"], 704);
    EXPECT_EQ(resumed["profile"]["quoteLevelState"][0], 1);
    const std::vector<std::string> rest(answers.begin() + 1, answers.end());
    EXPECT_EQ(resumed["level"]["answers"].get<std::vector<std::string>>(), rest);
}

} // namespace
