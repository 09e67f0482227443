/*
 * Tests the bees that Init sends out on a fresh level: how many are spent, which cells they change
 * and how the board returns to play. Most tests set the owned count on the user, call Init and run
 * frames until the flights are over. The user data outlives a board, so a test that wants another
 * fresh level clears haveData first.
 */
#include "extras_fixture.h"

namespace {

using BeesTest = ExtrasTest;

TEST_F(BeesTest, OneBeeRevealsTheFirstLetterAndCoinsTheRestOfItsWordThenHandsTheBoardBack) {
    user().promotebEE = 1;
    ASSERT_TRUE(game->Init(0));
    // Chosen and spent at once, before any bee flies; the board waits behind the mask.
    EXPECT_EQ(user().promotebEE, 0);
    EXPECT_EQ(game->beenum, 1);
    EXPECT_TRUE(user().haveData);
    EXPECT_EQ(game->gameState, UIGame::GameState::Pause);
    EXPECT_TRUE(game->Mask->activeSelf());
    // The outcome is stored before the flight shows it: C at index 0 is the opened cell, and the
    // two entries in special match A and T.
    EXPECT_EQ(user().saveTip, std::vector<int>{0});
    ASSERT_EQ(user().special.size(), 2u);

    frames(8);
    // CAT: C revealed, A and T coin cells; CAR keeps its blanks (its C is CAT's C).
    EXPECT_EQ(states(), (std::vector<int>{Block::Revealed, Block::CoinCell, Block::CoinCell, Block::Blank,
                                          Block::Blank, Block::Blank}));
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);
    EXPECT_FALSE(game->Mask->activeSelf());
    for (const auto& bee : top->beeMoveObj)
        EXPECT_FALSE(bee->activeSelf());
}

TEST_F(BeesTest, AtMostThreeBeesFlyOneAWordAndNoMoreThanOwned) {
    level2(kFourWords);
    struct Case {
        int level, owned, flying;
    };
    // The first level has two words, so five owned bees give two flights and leave three. Four
    // words stop at the limit of three, and with two owned only two fly.
    for (Case c : {Case{0, 5, 2}, Case{1, 5, 3}, Case{1, 2, 2}}) {
        user().levelProcress = c.level;
        // With haveData still set, Init would resume the level and send no bees.
        user().haveData = false;
        user().promotebEE = c.owned;
        ASSERT_TRUE(game->Init(c.level));
        EXPECT_EQ(game->beenum, c.flying) << c.level << " " << c.owned;
        EXPECT_EQ(user().promotebEE, c.owned - c.flying);
        frames(9);
        EXPECT_EQ(game->gameState, UIGame::GameState::Play);
        // DOS's bee opens the D that WORD's bee passes later: it stays open, with no coin.
        if (c.flying == 3) {
            auto d = std::find_if(game->blocks.begin(), game->blocks.end(), [](const Block* b) {
                return b->Findpos == glm::vec2(3, 0) && b->node().activeSelf();
            });
            ASSERT_NE(d, game->blocks.end());
            EXPECT_EQ((*d)->returnType(), Block::Revealed);
        }
        game->gameToHomeEnd();
    }
}

TEST_F(BeesTest, NoBeesOnAResumedLevelOrOnLevel32ButTheirWorkComesBack) {
    user().promotebEE = 2;
    ASSERT_TRUE(game->Init(0));
    frames(9);
    // Taken before the board is destroyed, to compare with what the new board restores from the
    // user data.
    const std::vector<int> after = states();
    kill();
    UIGame& again = makeBoard();
    ASSERT_TRUE(again.Init(0));
    game = &again;
    EXPECT_EQ(user().promotebEE, 0);
    EXPECT_EQ(states(), after);
    EXPECT_EQ(again.gameState, UIGame::GameState::Play);

    user().promotebEE = 2;
    // The level no longer counts as resumed, so only its number can hold the bees back.
    user().haveData = false;
    again.nowlevel = UIGame::kNoBeeLevel;
    again.checkData();
    EXPECT_EQ(user().promotebEE, 2);
}

TEST_F(BeesTest, WhenEveryFirstCellIsACoinCellNoBeeFliesAndTheBoardPlaysOn) {
    // Both words start at 0,0, so a single coin cell there takes the first cell from both.
    level2(R"({"b":"CATR","e":["0,0,HB,CAT","0,0,VB,CAR"],"c":"3","d":"3"})");
    user().levelProcress = 1;
    user().promotebEE = 3;
    ASSERT_TRUE(game->Init(1));
    EXPECT_EQ(game->beenum, 0);
    EXPECT_EQ(user().promotebEE, 3);
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);
    EXPECT_FALSE(game->Mask->activeSelf());
}

TEST_F(BeesTest, ABeeLeavesASolvedCellAloneAndCollectsAPupaOnItsWay) {
    butterflyEvent();
    user().promotebEE = 1;
    ASSERT_TRUE(game->Init(0));
    ASSERT_EQ(game->pupaNum, 2);
    // CAT's T is solved already, and its A carries the only pupa.
    Block& t = *game->blocks[2];
    t.UpdateAniState(Block::Solved, false);
    // Removes the pupae that Init placed, so that only the one put on A can be collected.
    for (Block* cell : game->blocks)
        cell->isPupa = false;
    Block& a = *game->blocks[1];
    a.InitACtivity(0);
    // The cell and the user's list both record a pupa, so A is entered in both.
    user().pupaList = {a.Index};
    frames(9);
    EXPECT_EQ(t.returnType(), Block::Solved);
    // The bee passed T without giving it the look of a coin cell.
    EXPECT_FALSE(t.sepcialBg->activeSelf());
    EXPECT_EQ(a.returnType(), Block::CoinCell);
    EXPECT_TRUE(user().pupaList.empty());
    EXPECT_FALSE(a.returnIsPupa());
}

TEST_F(BeesTest, LeavingTheBoardEndsTheFlightsAndNothingLandsOnTheNextLevel) {
    user().promotebEE = 1;
    ASSERT_TRUE(game->Init(0));
    // Two frames stop short of the eight that the first test allows for a whole flight, so the
    // board is left while the bee is under way; the eight frames after that would give it time to
    // land.
    frames(2);
    game->gameToHomeEnd();
    frames(8);
    for (const auto& bee : top->beeMoveObj) {
        EXPECT_FALSE(bee->activeSelf());
        EXPECT_EQ(bee->parent(), top->Bee);
    }
    // The bee was spent at Init, and cutting its flight short does not give it back.
    EXPECT_EQ(user().promotebEE, 0);
}

TEST_F(BeesTest, TheArmedFreeCoinsBubbleShowsOnceAtTheNextLevelOfProgressButNotInAReplay) {
    const auto guides = [this] {
        return std::count(control->UIStack.begin(), control->UIStack.end(), "AdsGuide");
    };
    top->isAdsGuideShow = true;
    user().levelProcress = 1;
    // Progress stands at 1, so level 0 is a replay and the bubble has to stay armed for level 1.
    ASSERT_TRUE(game->Init(0));
    EXPECT_FALSE(top->adsGuide->activeSelf());
    EXPECT_TRUE(top->isAdsGuideShow);

    ASSERT_TRUE(game->Init(1));
    EXPECT_TRUE(top->adsGuide->activeSelf());
    EXPECT_FALSE(top->isAdsGuideShow);
    EXPECT_EQ(guides(), 1);
    // The flag was cleared by the first showing, so starting the same level again adds no second
    // guide.
    ASSERT_TRUE(game->Init(1));
    EXPECT_EQ(guides(), 1);
}

} // namespace
