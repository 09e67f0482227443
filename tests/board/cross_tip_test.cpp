#include "board_fixture.h"
#include "services/analytics/analytics_sink.h"

#include <algorithm>

namespace {

// CAT across the top and SEA across the bottom do not meet; TEA down the right crosses both, and CUS
// down the left is the word still open when TEA lands.
class CrossTipTest : public BoardTest {
protected:
    analytics::RecordingSink sink;

    void SetUp() override {
        BoardTest::SetUp();
        write("LevelA/base_level_group_0_1.json",
              R"({"level_001":{"b":"CATSEU","e":["0,0,H,CAT","0,2,H,SEA","2,0,V,TEA","0,0,V,CUS"],)"
              R"("c":"3","d":"3"},"level_002":{"b":"DOG","e":["0,0,H,DOG"],"c":"3","d":"1"}})");
        analytics::setSink(&sink);
        ASSERT_TRUE(game->Init(0));
        game->isCrossTip = true;
    }
    void TearDown() override {
        analytics::setSink(nullptr);
        BoardTest::TearDown();
    }
    long crossTips() const {
        return std::count_if(sink.calls.begin(), sink.calls.end(),
                             [](const analytics::Call& c) { return c.name == "cross_tip_happen"; });
    }
};

TEST_F(CrossTipTest, OnlyAWordCrossingTheOneFoundJustBeforeSendsTheSpark) {
    swipe("CAT"); // the first word of the level
    swipe("SEA"); // does not meet CAT
    EXPECT_EQ(crossTips(), 0);
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);
    swipe("TEA");
    EXPECT_EQ(crossTips(), 1);
    EXPECT_EQ(game->gameState, UIGame::GameState::Pause);
    // The only open cell is CUS's U; it is recorded at once, free of charge.
    ASSERT_EQ(user().saveTip.size(), 1u);
    EXPECT_EQ(game->blocks[static_cast<std::size_t>(user().saveTip[0])]->cheatAnswer, "U");
    EXPECT_EQ(user().promoteTip, GameUser().promoteTip);
    EXPECT_EQ(game->hintNum, 0);
}

TEST_F(CrossTipTest, ACrossingWordThatFillsTheBoardSendsNoSparkAndWins) {
    game->isCrossTip = false;
    for (const char* word : {"CUS", "SEA", "TEA"})
        swipe(word);
    game->isCrossTip = true;
    swipe("CAT"); // crosses TEA, and no cell is left open
    EXPECT_EQ(crossTips(), 0);
    EXPECT_TRUE(user().saveTip.empty());
    EXPECT_EQ(game->gameState, UIGame::GameState::victory);
}

} // namespace
