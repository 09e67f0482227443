/*
 * Runs the game from text scripts and checks what it printed. A test joins newline-ended commands
 * into one script, passes it to Journey::play, requires a zero result and then reads the JSON
 * lines that the dump command wrote. Where a test plays several scripts on one Journey, the later
 * ones carry no profile line and continue from what the earlier run stored, so the order of those
 * calls matters.
 */
#include "journey.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// A player who has had the guided level: the game opens on home.
const std::string kReturning = "profile {\"needGuide\": false}\nstart\n";

// The last dump line the journey printed.
json lastDump(const Journey& journey) {
    std::istringstream lines(journey.output());
    json last;
    for (std::string line; std::getline(lines, line);) {
        // Each dump overwrites the one before, so the latest wins. Parsing without exceptions
        // turns a malformed line into a discarded value; with no dump at all the result is null.
        if (line.starts_with("{")) last = json::parse(line, nullptr, false);
    }
    return last;
}

std::vector<std::string> stackOf(const Journey& journey) {
    // The empty list stands in only for a missing "stack" key: on a null or discarded dump,
    // value() throws, which fails the test.
    return lastDump(journey).value("stack", std::vector<std::string>{});
}

TEST(Road, AReturningPlayerStartsOnHome) {
    Journey journey("home");
    ASSERT_EQ(journey.play(kReturning + "wait 1\ndump\n"), 0) << journey.errors();
    const json dump = lastDump(journey);
    EXPECT_EQ(dump["stack"], json::array({"UIHome"}));
    // The top bar counts as open without being on the stack, which holds UIHome alone, so the two
    // lists are checked separately.
    const auto open = dump["open"].get<std::vector<std::string>>();
    EXPECT_NE(std::find(open.begin(), open.end(), "UITop"), open.end());
    EXPECT_EQ(std::find(open.begin(), open.end(), "UIloading"), open.end());
}

TEST(Road, PlayFromHomeWinsThreeLevelsAndStopsOnTheNextBoard) {
    Journey journey("play");
    ASSERT_EQ(journey.play(kReturning + "play 3\ndump\n"), 0) << journey.errors();
    const json dump = lastDump(journey);
    EXPECT_EQ(dump["profile"]["levelProcress"], 3);
    EXPECT_EQ(dump["stack"].back(), "UIGame");
    EXPECT_FALSE(dump["level"]["answers"].empty());
}

TEST(Road, LevelSelectListsTheChaptersAndReplaysAReachedLevel) {
    Journey journey("replay");
    ASSERT_EQ(journey.play("profile {\"needGuide\": false, \"levelProcress\": 3}\nstart\n"
                           "tap btnLevel\nwait 1\ntap UILevel/ItemLevelSeries/cell0\nwait 2\ndump\n"),
              0)
        << journey.errors();
    const json dump = lastDump(journey);
    EXPECT_EQ(dump["stack"].back(), "UIGame");
    EXPECT_EQ(dump["level"]["letters"].get<std::string>().size(), 3u) << "level 1 has three letters";
    EXPECT_EQ(dump["profile"]["levelProcress"], 3) << "a replay leaves the progress alone";
}

TEST(Road, HomeOpensLevelSelectAndOptionsAndComesBack) {
    Journey journey("menus");
    ASSERT_EQ(journey.play(kReturning + "tap btnLevel\nwait 1\ndump\nback\nwait 1\ndump\n"
                                        "tap btnSetting\nwait 1\ndump\ndismiss\nwait 1\ndump\n"),
              0)
        << journey.errors();
    std::vector<json> dumps;
    // All four dumps matter here, so lastDump won't do. Their indexes follow the script: level
    // select, back home, options, home again.
    std::istringstream lines(journey.output());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{")) dumps.push_back(json::parse(line));
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["stack"].back(), "UILevel");
    EXPECT_EQ(dumps[1]["stack"], json::array({"UIHome"}));
    EXPECT_EQ(dumps[2]["stack"].back(), "UIOptions");
    EXPECT_EQ(dumps[3]["stack"], json::array({"UIHome"}));
}

// The back key serves the menus only; the board leaves by its own button.
TEST(Road, TheBoardsBackButtonLeadsHome) {
    Journey journey("back");
    ASSERT_EQ(journey.play(kReturning + "tap btnStarGame\nwait 2\nback\nwait 1\ndump\n"), 0)
        << journey.errors();
    EXPECT_EQ(stackOf(journey), std::vector<std::string>{"UIGame"});
    ASSERT_EQ(journey.play("start\ntap btnStarGame\nwait 2\ntap btnBack\nwait 1\ndump\n"), 0)
        << journey.errors();
    EXPECT_EQ(stackOf(journey), std::vector<std::string>{"UIHome"});
}

TEST(Road, AHalfPlayedLevelSurvivesAKill) {
    Journey journey("resume");
    ASSERT_EQ(journey.play(kReturning + "tap btnStarGame\nwait 2\ndump\n"), 0) << journey.errors();
    // Taking the word from the dump keeps the test independent of the level's content.
    const std::string word = lastDump(journey)["level"]["answers"][0];

    // The run ends at the kill, so the third run can find only what was stored by then.
    ASSERT_EQ(journey.playUntilKilled("start\ntap btnStarGame\nwait 2\nswipe " + word + "\nwait 1\nkill\n"),
              0)
        << journey.errors();
    ASSERT_EQ(journey.play("start\ntap btnStarGame\nwait 2\ndump\n"), 0) << journey.errors();
    const json dump = lastDump(journey);
    EXPECT_EQ(dump["profile"]["levelProcress"], 0);
    // Searching the serialised text avoids relying on how saveAnswer is structured.
    const std::string saved = dump["profile"]["saveAnswer"].dump();
    EXPECT_NE(saved.find(word), std::string::npos) << saved;
}

} // namespace
