#include "board/block.h"
#include "board/game_letter.h"
#include "board/ui_game.h"
#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "live_game.h"
#include "meta/ui_pay_result.h"
#include "screens/ui_tips.h"
#include "screens/ui_top.h"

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
    EXPECT_EQ(UIControl::selfInstance->uITop->moneyText->text(),
              std::to_string(money - user().promoteTipCost))
        << "the top bar shows what the hint cost";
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

// A bundle bought over a level before the tools are introduced: every tool joins the board once the
// shop closes, and the bundle's tip says so.
TEST(ToolsUnlock, ABundleBoughtOverTheBoardPutsEveryToolOnItOnceTheShopCloses) {
    LiveGame game("tools-unlock");
    auto play = [&game](const std::string& script) { ASSERT_EQ(game.play(script), 0) << game.errors(); };
    play("profile {\"needGuide\": false, \"levelProcress\": 11, \"GameMoney\": 0}\n"
         "start\ndismiss\ntap UIHome/btnStarGame\nwait 1.5\ndismiss\n");
    UIControl& control = *UIControl::selfInstance;
    const UIGame& board = *control.uIGame;
    EXPECT_FALSE(board.btnHummer->activeSelf());
    EXPECT_FALSE(board.btnRock->activeSelf());
    play("tap UITop/btnShop\nwait 2\ntap UIShop/word_zorv_bundle_0001/btnBuy\nwait 1\ntap "
         "StoreSheet/buy\nwait 2\n"
         "tap uIPayResult/btnCalm\nwait 3\n");
    EXPECT_TRUE(GameUser::Instance().firstShowRocket);
    EXPECT_FALSE(board.btnHummer->activeSelf()) << "the shop is still open over the board";
    play("tap UIShop/btnClose\nwait 1\n");
    EXPECT_TRUE(board.btnHummer->activeSelf());
    EXPECT_TRUE(board.btnRock->activeSelf());
    ASSERT_TRUE(control.uITips->GetDialogActiveSelf());
    EXPECT_EQ(control.uITips->type, UITips::AllBoosters);
    play("dismiss\ntap UIGame/btnHummer\nwait 0.3\n");
    EXPECT_TRUE(board.HummerMask->activeSelf()) << "the new hammer takes its press";
}

// The starter pack bought from the offer that pops up over the board: no shop is open, so the tools
// join the board as the purchase result closes.
TEST(ToolsUnlock, AStarterPackFromTheOfferPopUpPutsEveryToolOnTheBoardAsItsResultCloses) {
    LiveGame game("tools-unlock-offer");
    auto play = [&game](const std::string& script) { ASSERT_EQ(game.play(script), 0) << game.errors(); };
    play(R"(profile {"needGuide": false, "levelProcress": 30, "testStartPack": true, )"
         R"("Str_EndStartPackTime": "2027-01-09 12:00:00", "isShowActivityBundle": true})"
         "\nstart\ntap UIHome/btnStarGame\nwait 3\n"
         "tap UISaleing/word_zorv_bundle_0006/btnBuy\nwait 1\ntap StoreSheet/buy\nwait 2\n");
    UIControl& control = *UIControl::selfInstance;
    const UIGame& board = *control.uIGame;
    EXPECT_FALSE(board.btnRock->activeSelf());
    play("tap uIPayResult/btnCalm\nwait 3\n");
    EXPECT_FALSE(control.uIPayResult->GetDialogActiveSelf());
    EXPECT_TRUE(board.btnHummer->activeSelf());
    EXPECT_TRUE(board.btnRock->activeSelf());
    ASSERT_TRUE(control.uITips->GetDialogActiveSelf());
    EXPECT_EQ(control.uITips->type, UITips::AllBoosters);
}

} // namespace
