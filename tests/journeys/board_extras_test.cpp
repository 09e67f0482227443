#include "journey.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Level 10 spells RAW, RAN (its coin word) and WARN from W, N, A, R; WAR is a bonus word there.
// Level 6 spells UNIT, TIN and NUT; TUN is a bonus word there.
const std::string kLevel10 = "profile {\"needGuide\": false, \"levelProcress\": 9";
const std::string kLevel6 = "profile {\"needGuide\": false, \"levelProcress\": 5";
const std::string kPlay = "start\ndismiss\ntap UIHome/btnStarGame\nwait 1.5\n";
// The butterfly event runs on Tuesdays.
const std::string kTuesday = "clock 2027-01-05T12:00:00\n";

std::vector<json> dumps(const Journey& journey) {
    std::vector<json> out;
    std::istringstream lines(journey.output());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{")) out.push_back(json::parse(line, nullptr, false));
    return out;
}

std::string top(const json& dump) {
    return dump["stack"].empty() ? "" : dump["stack"].back().get<std::string>();
}

TEST(BoardExtras, BeesOpenTheFirstLettersAndCoinTheRestThenTheBoardPlaysOn) {
    Journey journey("bees");
    ASSERT_EQ(journey.play(kLevel10 + ", \"promotebEE\": 2}\n" + kPlay +
                           "dump\nwait 6\ndump\nswipe WARN\nwait 1\ndump\n"),
              0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 3u);
    // Spent as the phase starts, before a bee lands.
    EXPECT_EQ(seen[0]["profile"]["promotebEE"], 0);
    const json& after = seen[1]["profile"];
    EXPECT_EQ(after["saveTip"].size(), 2u);
    // The rest of RAW and of WARN: RAN starts on a coin cell and gets no bee.
    EXPECT_EQ(after["special"].size(), 5u);
    EXPECT_TRUE(after["haveData"].get<bool>());
    EXPECT_EQ(seen[2]["profile"]["saveAnswer"], json::array({"WARN"}));
}

TEST(BoardExtras, ABonusWordIsPaidOnceAtTheWinAndNextLeadsOnWithoutPayingAgain) {
    Journey journey("rewards");
    ASSERT_EQ(journey.play(kLevel10 + "}\n" + kPlay +
                           "swipe WAR\nwait 0.8\nswipe RAN\nwait 1\ndump\nsolve\nwait 5\ndump\n"
                           "tap UIGame/btnNext\nwait 3\ndump\n"),
              0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0]["profile"]["Extra"], json::array({"WAR"}));
    const int before = seen[0]["profile"]["GameMoney"];
    const int won = seen[1]["profile"]["GameMoney"];
    EXPECT_GE(won, before + 1); // the bonus word's coin
    EXPECT_EQ(seen[1]["profile"]["levelProcress"], 10);
    EXPECT_EQ(seen[2]["profile"]["GameMoney"], won);
    EXPECT_EQ(seen[2]["profile"]["levelProcress"], 10);
    EXPECT_EQ(top(seen[2]), "UIGame");
}

TEST(BoardExtras, PupaeGoWithTheirWordsAndTheWinHandsThemToTheEvent) {
    Journey journey("pupae");
    ASSERT_EQ(journey.play(kTuesday + kLevel6 + ", \"butterflyLockIndex\": 0}\n" + kPlay +
                           "dump\nswipe UNIT\nwait 1\ndump\nsolve\nwait 5\ndump\n"),
              0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0]["profile"]["pupaList"].size(), 3u);
    EXPECT_EQ(seen[1]["profile"]["pupaList"].size(), 2u);
    EXPECT_TRUE(seen[2]["profile"]["pupaList"].empty());
    EXPECT_EQ(seen[2]["profile"]["pupaCount"].get<int>() - seen[0]["profile"]["pupaCount"].get<int>(), 3);
}

TEST(BoardExtras, TheDictionaryOpensFromTheBoardAndFromTheBonusWordList) {
    Journey journey("dictionary");
    ASSERT_EQ(
        journey.play(kLevel6 + "}\n" + kPlay +
                     "swipe TIN\nwait 0.8\nswipe TUN\nwait 1\n"
                     "tap UIGame/btnDictionary\nwait 0.6\ndump\ntap UIDictionary/btnClose\nwait 0.6\n"
                     "tap UIGame/btnExtraWord\nwait 0.6\ndump\ntap UIExtraWords/ExtraItem\nwait 0.6\ndump\n"
                     "back\nwait 0.5\nback\nwait 0.5\ndump\n"),
        0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(top(seen[0]), "uIDictionary");
    EXPECT_EQ(top(seen[1]), "UIExtraWords");
    EXPECT_EQ(top(seen[2]), "uIDictionary");
    EXPECT_EQ(top(seen[3]), "UIGame");
}

TEST(BoardExtras, TheFirstPiggyBankHoldsTheVictoryUntilClosedThenItsCoinsDropIn) {
    Journey journey("piggy");
    // Winning level 32 brings in the piggy bank.
    ASSERT_EQ(journey.play("profile {\"needGuide\": false, \"levelProcress\": 31}\n" + kPlay +
                           "solve\nwait 3\ndump\ndismiss\nwait 3\ndump\ntap UIGame/btnNext\nwait 4\ndump\n"),
              0)
        << journey.errors();
    const auto seen = dumps(journey);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(top(seen[0]), "UIPiggyBank");
    EXPECT_FALSE(seen[0]["profile"]["IntroducePiggyBank"].get<bool>());
    EXPECT_EQ(top(seen[1]), "UIGame");
    EXPECT_EQ(seen[1]["profile"]["piggyBankMoney"], seen[0]["profile"]["piggyBankMoney"]);
    EXPECT_EQ(seen[2]["profile"]["levelProcress"], 32);
    EXPECT_EQ(seen[2]["profile"]["piggyBankMoney"], seen[0]["profile"]["piggyBankMoney"]);
}

} // namespace
