/*
 * Checks the older rank board: reading a list from JSON, placing the player in it, estimating a
 * place below it and shortening its numbers. board() makes the JSON, the fixture puts one such
 * list in the static UIRank::shippedList, and ReadRankJson turns either that list or a remote text
 * into rank.rankDatas. The player's points are read from user().Brilliance, so a test sets them
 * before it asks for a place.
 */
#include "cloud/ui_rank.h"
#include "foundation/profile_fixture.h"

#include <nlohmann/json.hpp>

namespace {

std::string board(std::vector<int> scores, int playersNum = 1000) {
    nlohmann::json rows = nlohmann::json::array();
    for (std::size_t i = 0; i < scores.size(); ++i)
        rows.push_back({{"user_brilliance", std::to_string(scores[i])},
                        {"user_game_name", "p" + std::to_string(i)},
                        {"user_game_picture", "2"},
                        {"#account_id", "id" + std::to_string(i)}});
    return nlohmann::json{{"UpdateTime", {{"date", "2027-01-01"}, {"playersNum", playersNum}}},
                          {"Data", rows}}
        .dump();
}

class OldBoardTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // Static values outlive a test, so they are set again for each one; the estimate test
        // swaps in lists of its own.
        UIRank::shippedList = board({900, 700, 500});
        UIRank::avatarCount = 20;
    }
    std::vector<int> scores() const {
        std::vector<int> out;
        for (const auto& r : rank.rankDatas)
            out.push_back(r.score);
        return out;
    }
    UIRank rank;
};

TEST_F(OldBoardTest, ThePlayerTakesTheirPlaceAndTheListKeepsItsLength) {
    ASSERT_TRUE(rank.ReadRankJson(""));
    user().Brilliance = 600;
    // 600 goes in after 700 and pushes 500 off the end, so the player's index, counted from zero,
    // is 2.
    rank.PlaceSelf(600, "You", 1, "me");
    EXPECT_EQ(scores(), (std::vector<int>{900, 700, 600}));
    EXPECT_EQ(rank.rankDatas[2].id, "me");
    EXPECT_EQ(rank.GetSelfIndex(), 2);
}

TEST_F(OldBoardTest, AnUnusableRemoteListFallsBackToTheShippedOne) {
    // The last text is well formed but has no rows. One rank object reads them all, so three
    // scores each time also show that rows are replaced, not appended.
    for (const std::string& remote :
         std::vector<std::string>{"", "not json", R"({"Data":[]})", R"({"UpdateTime":{}})", board({})}) {
        ASSERT_TRUE(rank.ReadRankJson(remote)) << remote;
        EXPECT_EQ(scores(), (std::vector<int>{900, 700, 500})) << remote;
    }
    ASSERT_TRUE(rank.ReadRankJson(board({50, 40})));
    EXPECT_EQ(scores(), (std::vector<int>{50, 40}));
}

TEST_F(OldBoardTest, BelowTheListTheRankIsEstimated) {
    UIRank::shippedList = board({20000, 10000}, 1000);
    ASSERT_TRUE(rank.ReadRankJson(""));
    struct Case {
        int points, rank;
    } cases[] = {{9500, 3}, {2000, 802}, {9999, 3}};
    for (const auto& c : cases) {
        user().Brilliance = c.points;
        // -1 means the player has no row of their own; this is the case in which GetRank(0)
        // estimates.
        EXPECT_EQ(rank.GetSelfIndex(), -1);
        EXPECT_EQ(rank.GetRank(0), c.rank) << c.points;
        EXPECT_EQ(rank.GetRank(1), 0);
    }
    UIRank::shippedList = board({100}, 0);
    ASSERT_TRUE(rank.ReadRankJson(""));
    user().Brilliance = 1;
    EXPECT_EQ(rank.GetRank(0), 2) << "no player count: just below the list, no division by zero";
}

TEST_F(OldBoardTest, ShortNumbersAndSafeIndexes) {
    struct Case {
        double num;
        const char* text;
    } cases[] = {{999, "999"},     {1234, "1 K"},        {1500, "2 K"},
                 {2500000, "3 M"}, {123456789, "123 M"}, {1234567890, "1,235 M"}};
    // 2500000 must give "3 M": an exact half goes up, where rounding half to even would give 2.
    for (const auto& c : cases)
        EXPECT_EQ(UIRank::NumberUnit(c.num), c.text) << c.num;
    EXPECT_EQ(UIRank::SafePicture(25), 0);
    EXPECT_EQ(UIRank::SafePicture(-1), 0);
    EXPECT_EQ(UIRank::SafePicture(7), 7);
    EXPECT_EQ(UIRank::MedalOf(-1), -1);
    EXPECT_EQ(UIRank::MedalOf(2), 2);
    EXPECT_EQ(UIRank::MedalOf(3), -1);
}

TEST_F(OldBoardTest, TheMonthPlaceIsTwoHundredOffTheList) {
    user().Brilliance = 10;
    rank.RefreshMonthRank();
    EXPECT_EQ(user().latestMonthRank, 200) << "an empty list, before the board was ever opened";
    ASSERT_TRUE(rank.ReadRankJson(""));
    user().Brilliance = 800;
    rank.RefreshMonthRank();
    // 800 falls between 900 and 700, which is index 1 counted from zero.
    EXPECT_EQ(user().latestMonthRank, 1);
}

} // namespace
