#include "board/block.h"
#include "board/game_letter.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "live_game.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

// Level 10 spells RAW, RAN and WARN from W, N, A, R; every tool is on its buttons and none is owned, so
// each press is paid in coins.
const std::string kLevel10 = "profile {\"needGuide\": false, \"levelProcress\": 9, \"GameMoney\": 2000, "
                             "\"promoteTip\": 0, \"promoteHummer\": 0, \"promoteRocket\": 0, "
                             "\"firstShowHummer\": true, \"firstShowRocket\": true}\n"
                             "start\ndismiss\ntap UIHome/btnStarGame\nwait 1.5\n";

class Tools : public ::testing::Test {
protected:
    LiveGame game{"tools-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};
    void SetUp() override { ASSERT_EQ(game.play(kLevel10), 0) << game.errors(); }
    void play(const std::string& script) { ASSERT_EQ(game.play(script), 0) << game.errors(); }
    static UIGame& board() { return *UIControl::selfInstance->uIGame; }
    static GameUser& user() { return GameUser::Instance(); }
    static int revealed() {
        const auto& cells = board().blocks;
        return static_cast<int>(std::count_if(
            cells.begin(), cells.end(), [](const Block* c) { return c->returnType() == Block::Revealed; }));
    }
    // The coin cells a tool reveals pay their coin as it would have been paid by the word.
    static std::vector<const Block*> coinCells() {
        std::vector<const Block*> out;
        for (const Block* cell : board().blocks)
            if (cell->returnSpecial()) out.push_back(cell);
        return out;
    }
    static int coinsOf(const std::vector<const Block*>& coins) {
        return static_cast<int>(std::count_if(
            coins.begin(), coins.end(), [](const Block* c) { return c->returnType() == Block::Revealed; }));
    }
    // The board is still won by spelling what is left, and the win moves the player on.
    void winsByPlay() {
        play("solve\nwait 5\n");
        EXPECT_EQ(user().levelProcress, 10);
        EXPECT_EQ(board().gameState, UIGame::GameState::victory);
    }
};

TEST_F(Tools, TheHintSparkRevealsOneCellForItsPriceOnce) {
    const int money = user().GameMoney;
    const auto coins = coinCells();
    play("tap UIGame/btnTip\nwait 0.1\n");
    EXPECT_TRUE(board().TipParticale->activeSelf()); // the spark is on its way
    play("wait 2\n");
    EXPECT_EQ(revealed(), 1);
    EXPECT_EQ(user().saveTip.size(), 1u);
    EXPECT_EQ(user().GameMoney, money - user().promoteTipCost + coinsOf(coins));
    EXPECT_EQ(board().hintNum, 1);
    winsByPlay();
}

TEST_F(Tools, TheLastOwnedHintTurnsTheTimedGiftOnWithAPop) {
    user().promoteTip = 1;
    user().firstShowTimeReward = false;
    const int money = user().GameMoney;
    play("tap UIGame/btnTip\nwait 0.1\n");
    EXPECT_TRUE(user().firstShowTimeReward);
    ASSERT_NE(board().TimeRewardAni, nullptr);
    EXPECT_TRUE(board().TimeRewardAni->currentState().is("change"));
    EXPECT_EQ(user().promoteTip, 0);
    play("wait 2\n");
    EXPECT_TRUE(board().TimeRewardAni->currentState().is("repeat")); // and it breathes on
    EXPECT_GE(user().GameMoney, money);                              // an owned hint costs no coins
}

TEST_F(Tools, TheHammerStrikesTheOneCellTappedForItsPriceOnce) {
    const int money = user().GameMoney;
    const auto coins = coinCells();
    play("tap UIGame/btnHummer\nwait 0.3\n");
    ASSERT_TRUE(board().HummerMask->activeSelf()); // the board darkens around the cells it can strike
    EXPECT_EQ(user().GameMoney, money - user().promoteHummerCost);
    play("tap HummerMask/cells/Block\nwait 2\n");
    EXPECT_FALSE(board().HummerMask->activeSelf());
    EXPECT_EQ(revealed(), 1);
    EXPECT_EQ(user().GameMoney, money - user().promoteHummerCost + coinsOf(coins));
    winsByPlay();
}

TEST_F(Tools, TheRocketRingsRevealSeveralCellsForItsPriceOnce) {
    const int money = user().GameMoney;
    const auto coins = coinCells();
    play("tap UIGame/btnRock\nwait 0.2\n");
    EXPECT_TRUE(board().RocketTrans->activeSelf());
    play("wait 4\n");
    EXPECT_FALSE(board().RocketTrans->activeSelf());
    EXPECT_GT(revealed(), 1);
    EXPECT_EQ(user().GameMoney, money - user().promoteRocketCost + coinsOf(coins));
    EXPECT_EQ(board().rocketNum, 1);
    winsByPlay();
}

TEST_F(Tools, TheShuffleMovesTheWheelLettersForNothing) {
    const int money = user().GameMoney;
    std::vector<glm::vec3> before;
    for (const GameLetter* letter : board().gameLetters)
        before.push_back(letter->node().worldPosition());
    play("tap UIGame/btnChange\nwait 1\n");
    std::vector<glm::vec3> after;
    for (const GameLetter* letter : board().gameLetters)
        after.push_back(letter->node().worldPosition());
    EXPECT_NE(before, after);
    // The same places, taken by other letters.
    EXPECT_TRUE(std::is_permutation(before.begin(), before.end(), after.begin(),
                                    [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; }));
    EXPECT_EQ(user().GameMoney, money);
    EXPECT_EQ(board().changeNum, 1);
    winsByPlay();
}

} // namespace
