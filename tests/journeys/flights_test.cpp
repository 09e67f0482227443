#include "journey.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

int coinsCredited(const json& dump, std::string_view situation) {
    int n = 0;
    for (const json& event : dump["events"])
        n += event["name"] == "coin_get" && event["params"]["coin_situation"] == situation;
    return n;
}

// A coin cell's coin flies from the cell to the bar and is credited as it lands, not before.
TEST(CoinFlightRoad, ABoardCoinIsCreditedWhenItReachesTheBar) {
    Journey journey("flights-board");
    ASSERT_EQ(journey.play(R"(profile {"needGuide": false, "levelProcress": 21})"
                           "\nstart\ntap UIHome/btnStarGame\nwait 1\nswipe TASTE\ndump\nwait 1.5\ndump\n"),
              0)
        << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(coinsCredited(dumps[0], "ChallengeWord"), 0) << "still in the air";
    EXPECT_EQ(coinsCredited(dumps[1], "ChallengeWord"), 1);
    EXPECT_EQ(dumps[1]["profile"]["GameMoney"], dumps[0]["profile"]["GameMoney"].get<int>() + 1);
}

// A level gift of coins bursts from the victory screen to the bar; the burst's end leads on to the
// next level.
TEST(CoinFlightRoad, AGiftOfCoinsBurstsToTheBarAndThenTheNextLevelOpens) {
    Journey journey("flights-gift");
    ASSERT_EQ(journey.play(R"(profile {"needGuide": false, "levelProcress": 31})"
                           "\nstart\ntap UIHome/btnStarGame\nwait 1\ndump\nsolve\nwait 4\ndump\n"
                           "dismiss\nwait 1\ntap UIGame/btnNext\nwait 4\ndump\n"),
              0)
        << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(dumps[1]["profile"]["openGift"].get<bool>());
    EXPECT_GT(dumps[1]["profile"]["GameMoney"].get<int>(), dumps[0]["profile"]["GameMoney"].get<int>())
        << "the gift is paid with the win";
    EXPECT_EQ(dumps[2]["profile"]["GameMoney"], dumps[1]["profile"]["GameMoney"]) << "the burst pays nothing";
    EXPECT_EQ(dumps[2]["stack"].back(), "UIGame");
    EXPECT_FALSE(dumps[2]["level"]["answers"].empty());
    EXPECT_NE(dumps[2]["level"]["answers"], dumps[0]["level"]["answers"]) << "the next level is on the board";
}

// A quote win pays one coin a blank, each credited as its coin lands on the bar, and the victory view
// follows the last coin.
TEST(CoinFlightRoad, QuoteCoinsLandBeforeTheVictoryView) {
    Journey journey("flights-quote");
    const std::string script =
        R"(profile {"needGuide": false, "levelProcress": 1430, "quoteNeedGuide": false, )"
        R"("quoteLevelProcess": 704})"
        "\nstart\ndismiss\ntap UIHome/btnShowQuote\nwait 2\ndump\nsolve\ndump\nwait 3\ndump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 3u);
    const auto blanks = dumps[0]["level"]["answers"].size();
    ASSERT_GE(blanks, 2u);
    const int before = dumps[0]["profile"]["GameMoney"];
    EXPECT_EQ(dumps[1]["profile"]["GameMoney"], before) << "the coins have only set out";
    EXPECT_EQ(coinsCredited(dumps[2], "Quote"), static_cast<int>(blanks));
    EXPECT_EQ(dumps[2]["profile"]["GameMoney"], before + static_cast<int>(blanks));
    EXPECT_EQ(dumps[2]["profile"]["quoteLevelProcess"], 705);
}

} // namespace
