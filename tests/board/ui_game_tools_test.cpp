/*
 * Presses the board's tools (hint, shuffle, hammer, rocket) and its dictionary and cell taps
 * through their click handlers, then checks what was charged, which cells opened and what was
 * reported. Each test calls Init before any handler. A paid press charges at once, and a hint or
 * rocket also records its chosen cells in saveTip at once, while the reveal lands only after
 * frames have been stepped, so several tests check both sides of that gap. Tests that need
 * particular letters write their own level file before Init.
 */
#include "board_fixture.h"
#include "engine/ui/canvas.h"
#include "meta/ui_shop.h"

namespace {

struct BoardToolsTest : BoardTest {
    // Advances by fixed sixtieths of a second, so 40 frames are about 0.67 s of animation and 90
    // are 1.5 s.
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.step(1 / 60.0f);
    }
    // Counts on the board that game points to. Tests that build a second board after a kill look
    // at that board's own blocks instead.
    int revealed() const {
        return static_cast<int>(std::count_if(game->blocks.begin(), game->blocks.end(), [](const Block* b) {
            return b->returnType() == Block::Revealed;
        }));
    }
};

TEST_F(BoardToolsTest, AHintSpendsOneOwnedHintAndRevealsOneCellThatSurvivesAKillMidFlight) {
    ASSERT_TRUE(game->Init(0));
    // Baselines, so that the checks do not depend on what a fresh profile owns. Unchanged coins
    // show that an owned hint is used before money is.
    const int owned = user().promoteTip, coins = user().GameMoney;
    game->btnTipClick();
    EXPECT_EQ(game->gameState, UIGame::GameState::Pause);
    EXPECT_EQ(user().promoteTip, owned - 1);
    EXPECT_EQ(user().GameMoney, coins);
    EXPECT_EQ(game->hintNum, 1);
    // The cell is already recorded here, before a single frame has run.
    ASSERT_EQ(user().saveTip.size(), 1u);
    const int index = user().saveTip.front();
    EXPECT_EQ(count("hint_use"), 1);
    EXPECT_EQ(count("Game_Use_Props:Tips:Level_00001"), 1);

    frames(40);
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);
    EXPECT_EQ(revealed(), 1);
    EXPECT_EQ(game->blocks[static_cast<std::size_t>(index)]->returnType(), Block::Revealed);

    // Paid and chosen, then killed before the reveal lands: the cell still comes back revealed.
    game->btnTipClick();
    // The newest choice is at the back. No frame runs between this press and the kill, so the
    // animation cannot have opened the cell.
    const int second = user().saveTip.back();
    kill();
    UIGame& again = makeBoard();
    ASSERT_TRUE(again.Init(0));
    EXPECT_EQ(again.blocks[static_cast<std::size_t>(index)]->returnType(), Block::Revealed);
    EXPECT_EQ(again.blocks[static_cast<std::size_t>(second)]->returnType(), Block::Revealed);
    // Two presses cost two hints; the restart neither refunds the interrupted one nor charges for
    // it again.
    EXPECT_EQ(user().promoteTip, owned - 2);
}

TEST_F(BoardToolsTest, AHintWithNothingLeftToRevealChargesNothingAndJudgesTheBoard) {
    ASSERT_TRUE(game->Init(0));
    // Opens every cell without a word or a tool, so the press below finds no candidate and has to
    // end the level itself.
    for (Block* cell : game->blocks)
        cell->UpdateAniState(Block::Revealed, false);
    const int owned = user().promoteTip;
    game->btnTipClick();
    EXPECT_EQ(user().promoteTip, owned);
    EXPECT_EQ(count("hint_use"), 0);
    EXPECT_EQ(game->gameState, UIGame::GameState::victory);
}

TEST_F(BoardToolsTest, WithoutHintsOrCoinsTheShopOpensAndClosingItResumesPlay) {
    ASSERT_TRUE(game->Init(0));
    user().promoteTip = 0;
    // With no hint owned the press turns to coins, and 99 do not cover one. The same 99 afterwards
    // shows that nothing was deducted.
    user().GameMoney = 99;
    engine::Node& canvas = scene.create("Canvas");
    canvas.add<engine::Canvas>().resize({540, 960});
    UIShop& shop = UIShop::Build(canvas);
    control->uIShop = &shop;
    game->btnTipClick();
    frames(40);
    ASSERT_TRUE(shop.GetDialogActiveSelf());
    EXPECT_EQ(shop.situation, UIShop::kFromGame);
    EXPECT_EQ(shop.gameMode, "WORD");
    EXPECT_EQ(user().GameMoney, 99);
    EXPECT_TRUE(user().saveTip.empty());
    EXPECT_EQ(count("into_shop_passive"), 1);
    EXPECT_EQ(count("Game_Use_Props:Lack_Tips:Level_00001"), 1);
    // Set by hand, so that the Play seen after closing must come from the shop closing and not
    // from a state that was never left.
    game->gameState = UIGame::GameState::Pause;
    shop.setNotAds();
    shop.btnCloseShow();
    frames(40);
    EXPECT_FALSE(shop.GetDialogActiveSelf());
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);
}

TEST_F(BoardToolsTest, TheThirdToolPressOfALevelIsReportedOnce) {
    ASSERT_TRUE(game->Init(0));
    // Nothing can be paid for here, so the report counts presses, not successful uses. Five
    // presses also show that the fourth and fifth do not send it again.
    user().promoteTip = 0;
    user().GameMoney = 0;
    for (int i = 0; i < 5; ++i)
        game->btnTipClick();
    // Once to attribution and once to the app analytics.
    for (analytics::Service service : {analytics::Service::Attribution, analytics::Service::App})
        EXPECT_EQ(std::count_if(sink.calls.begin(), sink.calls.end(),
                                [service](const analytics::Call& c) {
                                    return c.service == service && c.name == "user_props_3times_1Level";
                                }),
                  1)
            << static_cast<int>(service);
}

TEST_F(BoardToolsTest, InfiniteToolsCostNothingAndCountNothing) {
    ASSERT_TRUE(game->Init(0));
    // A free hint has an event of its own and leaves hintNum at 0, although the press did work.
    user().isInInfiniteFire = true;
    const int owned = user().promoteTip;
    game->btnTipClick();
    EXPECT_EQ(user().promoteTip, owned);
    EXPECT_EQ(game->hintNum, 0);
    EXPECT_EQ(count("infinite_hint_use"), 1);
}

TEST_F(BoardToolsTest, AShuffleOfTwoLettersSwapsThemAndItsCountWraps) {
    // With only two letters, the swap is the one arrangement that differs from the start, so the
    // result can be checked exactly.
    write("LevelA/base_level_group_0_1.json", R"({"level_001":{"b":"AB","e":["0,0,H,AB"],"c":"2","d":"1"}})");
    ASSERT_TRUE(game->Init(0));
    for (GameLetter* letter : game->gameLetters)
        letter->setPos();
    const glm::vec3 a = game->gameLetters[0]->Pos, b = game->gameLetters[1]->Pos;
    // The next count after 3601 is 1, not 3602.
    game->changeNum = 3601;
    game->btnChangeClick();
    EXPECT_EQ(game->changeNum, 1);
    // Pos and index change at the click, while the node still travels. Its x is therefore compared
    // only after 40 frames, and with a tolerance.
    EXPECT_EQ(game->gameLetters[0]->Pos, b);
    EXPECT_EQ(game->gameLetters[1]->Pos, a);
    EXPECT_EQ(game->gameLetters[0]->index, 1);
    frames(40);
    EXPECT_NEAR(game->gameLetters[0]->node().worldPosition().x, b.x, 1e-4);
}

TEST_F(BoardToolsTest, OneHammerStrikesOneCellHoweverManyTargetsAreTapped) {
    ASSERT_TRUE(game->Init(0));
    const int owned = user().promoteHummer;
    game->btnHummerClick();
    // The hammer is paid for when it is picked up, before any cell is chosen.
    EXPECT_EQ(user().promoteHummer, owned - 1);
    EXPECT_EQ(game->gameState, UIGame::GameState::Pause);
    const std::vector<int> targets = game->randomBlock();
    ASSERT_GE(targets.size(), 2u);
    for (int t : targets)
        EXPECT_EQ(game->blocks[static_cast<std::size_t>(t)]->returnType(), Block::HammerTarget);
    frames(2);
    // Three taps with no frame between them, two on one cell and one on another. The first has to
    // close the others out before its strike lands, or more than one cell, report or saved entry
    // would appear.
    game->blocks[static_cast<std::size_t>(targets[0])]->btnClickShow();
    game->blocks[static_cast<std::size_t>(targets[0])]->btnClickShow();
    game->blocks[static_cast<std::size_t>(targets[1])]->btnClickShow();
    frames(60);
    EXPECT_EQ(revealed(), 1);
    EXPECT_EQ(count("hummer_use"), 1);
    EXPECT_EQ(game->hummerNum, 1);
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);
    EXPECT_EQ(user().saveTip.size(), 1u);
    // A cell left in HummerClick could still answer a later tap as a hammer strike.
    for (Block* cell : game->blocks)
        EXPECT_NE(cell->btnState, Block::BtnState::HummerClick);
}

TEST_F(BoardToolsTest, CancellingAHammerBoughtWithCoinsGivesAFreeHammerBack) {
    ASSERT_TRUE(game->Init(0));
    user().promoteHummer = 0;
    user().GameMoney = 500;
    game->btnHummerClick();
    EXPECT_EQ(user().GameMoney, 500 - user().promoteHummerCost);
    game->btnHummerCancleClick();
    // The refund is the tool, not its price: hammers go from 0 to 1 and the coins stay spent.
    EXPECT_EQ(user().promoteHummer, 1);
    EXPECT_EQ(user().GameMoney, 500 - user().promoteHummerCost);
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);
    for (Block* cell : game->blocks)
        EXPECT_EQ(cell->btnState, Block::BtnState::CantClick);
    // Nothing is charged in this mode, so cancelling must return nothing either; the count stays 1
    // instead of growing to 2.
    user().isInInfiniteFire = true;
    game->btnHummerClick();
    game->btnHummerCancleClick();
    EXPECT_EQ(user().promoteHummer, 1);
}

TEST_F(BoardToolsTest, AHammerOnTheLastOpenCellReportsNoneLeftAndWins) {
    ASSERT_TRUE(game->Init(0));
    swipe("CAT");
    game->blocks[4]->UpdateAniState(Block::Revealed, false);
    game->btnHummerClick();
    // Lands the strike on cell 5 directly, without a tap or its animation.
    game->btnHummerBack(5);
    const analytics::Call* use = find("hummer_use");
    ASSERT_NE(use, nullptr);
    // The hammer reports the cells left after its strike, hence 0. The rocket reports those closed
    // before its own, 7 on a seven-cell board.
    EXPECT_EQ(std::get<long long>(param(*use, "unsolve_block")), 0);
    EXPECT_EQ(game->gameState, UIGame::GameState::victory);
}

TEST_F(BoardToolsTest, ARocketRevealsUpToFiveDifferentCellsAndKeepsThemThroughAKill) {
    // Seven cells are more than one rocket opens, so two stay closed and the board returns to Play
    // instead of being won.
    write("LevelA/base_level_group_0_1.json",
          R"({"level_001":{"b":"ABCDEFG","e":["0,0,H,ABCDEFG"],"c":"7","d":"1"}})");
    ASSERT_TRUE(game->Init(0));
    const int owned = user().promoteRocket;
    game->btnRockClick();
    EXPECT_EQ(user().promoteRocket, owned - 1);
    EXPECT_EQ(game->rocketNum, 1);
    const analytics::Call* use = find("rocket_use");
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(std::get<long long>(param(*use, "unsolve_block")), 7);
    std::vector<int> chosen = user().saveTip;
    // unique only finds neighbouring equals, so the copy is sorted first. Getting end back means
    // that no cell was chosen twice.
    std::sort(chosen.begin(), chosen.end());
    EXPECT_EQ(std::unique(chosen.begin(), chosen.end()), chosen.end());
    EXPECT_EQ(chosen.size(), 5u);
    frames(90);
    EXPECT_EQ(revealed(), 5);
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);

    kill();
    UIGame& again = makeBoard();
    ASSERT_TRUE(again.Init(0));
    EXPECT_EQ(
        static_cast<int>(std::count_if(again.blocks.begin(), again.blocks.end(),
                                       [](const Block* b) { return b->returnType() == Block::Revealed; })),
        5);
}

TEST_F(BoardToolsTest, ARocketThatRevealsTheLastCellsWinsAndOneWithNoneLeftChargesNothing) {
    ASSERT_TRUE(game->Init(0));
    game->btnRockClick(); // the five open cells of CAT and CAR
    frames(90);
    EXPECT_EQ(game->gameState, UIGame::GameState::victory);
    // Taken after the first rocket, so only the press on the fully opened board could change it.
    // The single rocket_use below is the first rocket's.
    const int owned = user().promoteRocket;
    ASSERT_TRUE(game->Init(1));
    for (Block* cell : game->blocks)
        cell->UpdateAniState(Block::Revealed, false);
    game->btnRockClick();
    EXPECT_EQ(user().promoteRocket, owned);
    EXPECT_EQ(count("rocket_use"), 1);
}

} // namespace

namespace {

TEST_F(BoardToolsTest, DictionaryOpeningsAndCellTapsAreCounted) {
    ASSERT_TRUE(game->Init(0));
    game->btnDictionaryClick();
    game->btnDictionaryClick();
    game->btnDictionaryClick2();
    // The three calls above add up to 2, not 3. The tap on a solved cell below counts both as a
    // dictionary opening and as a word click.
    EXPECT_EQ(game->DicNum, 2);
    swipe("CAT");
    game->blocks[0]->btnClickShow(); // a solved cell with its word
    EXPECT_EQ(game->DicNum, 3);
    EXPECT_EQ(game->wordClickNum, 1);
}

} // namespace
