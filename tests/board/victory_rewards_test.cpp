/*
 * Runs the reward steps of the victory panel on a board made from its prefab: bonus coins, rating
 * prompt, points and titles, and the piggy bank. Profile and board fields are set first, a step is
 * called directly, and the scene is then stepped until its animation is over. The coin steps share
 * the timeline uigameAni, which stands at speed 0 while coins fly and has to run again afterwards,
 * even when no coin lands in the pig.
 */
#include "board/board_pieces.h"
#include "engine/anim/animator.h"
#include "extras_fixture.h"
#include "foundation/utils.h"
#include "services/ads/ui_rate.h"

namespace board {
void registerBoardScreen(engine::Scene& scene);
}

namespace {

// The board as the game lays it out, with its victory panel.
struct VictoryRewardsTest : ExtrasTest {
    UIGame* board = nullptr;
    engine::Node* coins = nullptr;

    void SetUp() override {
        ExtrasTest::SetUp();
        // Has to come before the prefab is instantiated by name on the next line.
        board::registerBoardScreen(scene);
        engine::Node& root = *scene.instantiate("Prefabs/UIGame", *top->node().parent());
        board = root.get<UIGame>();
        coins = &scene.create("coins");
        coins->setActive(false);
        // Coins in flight leave this parent, so its child count tells how many are out: three
        // words leave 5 - 3 = 2.
        for (int i = 0; i < 5; ++i)
            coins->addChild("coin");
        control->coinPool = coins->handle();
        // The bar's starting figure; three bonus coins bring it to 203.
        top->moneyText->setText("200");
    }
    bool rests() const { return board->uigameAni->speed() == 0; }
};

TEST_F(VictoryRewardsTest, BonusCoinsCountDownOnTheButtonAndUpOnTheBarThenTheTimelineGoesOn) {
    board->Extra = {"TUN", "NIT", "TIT"};
    frames(0.2f); // the coins leave eight frames apart
    board->CollectExtar();
    EXPECT_TRUE(rests());
    EXPECT_EQ(coins->children().size(), 2u);
    std::vector<std::string> counts;
    // The limit of 120 frames makes a coin that never lands fail the test instead of hanging it.
    // The button is read only when a landing is counted, which gives one text per coin.
    for (int frame = 0; frame < 120 && board->ExtarCallback < 3; ++frame) {
        const int landed = board->ExtarCallback;
        scene.step(1 / 60.0f);
        if (board->ExtarCallback != landed) counts.push_back(board->btnExtraWordText->text());
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"2", "1", ""}));
    EXPECT_EQ(top->shownMoney(), 203);
    EXPECT_FALSE(rests());
    // All the coins are back in the pool, ready for another collection.
    EXPECT_EQ(coins->children().size(), 5u);
    EXPECT_EQ(board->btnExtraWord->parent(), board->UIVictoryThesaurusContent);

    // No bonus word: nothing flies and the timeline never stops.
    board->Extra.clear();
    board->CollectExtar();
    EXPECT_FALSE(rests());
}

TEST_F(VictoryRewardsTest, NextComingUpAsksForARatingWhenTheProfileWantsOne) {
    VelmorSDK::UIRate& prompt = VelmorSDK::UIRate::Build(*top->node().parent());
    prompt.node().setActive(false);
    control->uIRate = &prompt;
    board->GiftOpenNext();
    frames(0.1f);
    EXPECT_FALSE(prompt.node().activeSelf()) << "nothing asks for it yet";
    user().canRate = true;
    board->GiftOpenNext();
    frames(0.1f);
    EXPECT_TRUE(prompt.node().activeSelf());
    // Showing the prompt uses up the wish, so the same request does not bring it up twice.
    EXPECT_FALSE(user().canRate);
    EXPECT_TRUE(board->btnNext->activeSelf());
}

TEST_F(VictoryRewardsTest, ThePiggyLabelCountsRightAligned) {
    // Numbers are padded to seven characters but with at least three spaces, so 1450 gets three
    // and 12345 also gets three, making eight.
    for (auto [value, text] :
         {std::pair{5, "      5"}, {42, "     42"}, {105, "    105"}, {1450, "   1450"}, {12345, "   12345"}})
        EXPECT_EQ(UIGame::piggyLabel(value), text) << value;
}

TEST_F(VictoryRewardsTest, AFullBankShowsFullUntilItsTimeIsUpAndThenEmptiesKeepingItsLook) {
    user().piggyBankMoney = 300;
    board->updatePiggyBankText();
    // This label puts three spaces before the number whatever its length, unlike piggyLabel, which
    // would put four before 300.
    EXPECT_EQ(board->PiggyBankText->text(), "   300");
    EXPECT_TRUE(board->PiggyCoinObj->activeSelf());
    EXPECT_EQ(board->piggyImageBF->color, board->piggySpriteBF[0]);

    user().piggyBankMoney = user().piggyBankMaxValue;
    // Full, but only 10 into the waiting time. Taking recoverPigTime off as well, further down,
    // puts the start 10 past the end of the wait.
    user().StarPigCountTime = VelmorGame::Utils::GetTimeStamp(true) - 10;
    board->updatePiggyBankText();
    EXPECT_EQ(board->PiggyBankText->text(), "FULL");
    EXPECT_FALSE(board->PiggyCoinObj->activeSelf());
    EXPECT_EQ(board->piggyImageBF->color, board->piggySpriteBF[2]);

    user().StarPigCountTime -= user().recoverPigTime;
    board->updatePiggyBankText();
    EXPECT_EQ(user().piggyBankMoney, 0);
    EXPECT_EQ(board->PiggyBankText->text(), "   0");
    EXPECT_TRUE(board->PiggyCoinObj->activeSelf());
    // Emptying resets the money and the label but not the picture, which stays at the full pig's
    // entry 2.
    EXPECT_EQ(board->piggyImageBF->color, board->piggySpriteBF[2]);
}

TEST_F(VictoryRewardsTest, PointsCountUpAndANewTitleLeavesByItsBand) {
    user().Brilliance = 1500;
    user().BrilliancePool = 500;
    board->needChange = true;
    board->victoryPanel->setActive(true);
    // Titles 5 and 6 lie on either side of a band edge, so they leave with different clips.
    for (auto [title, clip] : {std::pair{5, "Out"}, {6, "Out1"}}) {
        user().leveTitleName = title;
        board->starGrowBrillance();
        frames(0.1f);
        // After 0.1 s the count must still be under way; 0.5 s later it has to show the final
        // figure with its separator.
        EXPECT_NE(board->brillanceText->text(), "1,500");
        frames(0.5f);
        EXPECT_EQ(board->brillanceText->text(), "1,500");
        EXPECT_EQ(board->uititleAni->currentState().name, clip) << title;
    }
}

TEST_F(VictoryRewardsTest, TheDevelopersTitleStepSetsTheTitlesLowerBound) {
    struct Step {
        int from, title, brilliance;
    };
    for (Step s : {Step{0, 18, 200}, Step{1, 18, 400}, Step{2, 3, 800}, Step{13, 14, 15000},
                   Step{18, 19, 200000}, Step{19, 19, 777}}) {
        user().leveTitleName = s.from;
        // 777 is no bound in the table, so the last row proves that title 19 leaves the points
        // untouched.
        user().Brilliance = 777;
        board->textTextTitle();
        EXPECT_EQ(user().leveTitleName, s.title) << s.from;
        EXPECT_EQ(user().Brilliance, s.brilliance) << s.from;
    }
}

TEST_F(VictoryRewardsTest, CoinsDropIntoARoomyPigAndTheBarGrowsAfterTheLast) {
    user().piggyBankMoney = 105;
    board->PigMoney->setText(UIGame::piggyLabel(5));
    board->space = 100;
    user().gift = {3, 4};
    // Stopped by hand, so that only the end of the coin animation can set it going again.
    board->uigameAni->setSpeed(0);
    board->barSize->rect.sizeDelta = {200, 70};
    board->PigGoldInit();
    board->CreGoldMove();
    EXPECT_EQ(board->money, 5);
    frames(2);
    EXPECT_TRUE(board->PigEnd);
    EXPECT_EQ(board->goldIndex2, 11);
    EXPECT_FALSE(rests());
    EXPECT_EQ(board->PigMoney->text(), "   105"); // the board's own label once the count ends
    // The width grows by space, 200 + 100 = 300, and the height stays.
    EXPECT_EQ(board->barSize->rect.sizeDelta, glm::vec2(300, 70));
}

TEST_F(VictoryRewardsTest, CoinsBounceOffAFullPigAndFadeAndTheTimelineStillGoesOn) {
    user().piggyBankMoney = user().piggyBankMaxValue;
    board->PigMoney->setText(UIGame::piggyLabel(user().piggyBankMaxValue));
    board->uigameAni->setSpeed(0);
    board->PigGoldInit();
    board->CreGoldMove();
    frames(3);
    // All 11 coins are thrown but none is counted as landed inside, and PigEnd is still set.
    EXPECT_EQ(board->goldIndex, 11);
    EXPECT_EQ(board->goldIndex2, 0);
    EXPECT_TRUE(board->PigEnd);
    EXPECT_FALSE(rests());
    EXPECT_EQ(board->PigMoney->text(), "FULL");
}

} // namespace
