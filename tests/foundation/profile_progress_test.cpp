/*
 * Plays wins, purchases and booster use against the live profile and checks coins, gifts, points,
 * unlocks and events. passLevel is the centre: it compares the won level with the stored progress,
 * and a win at that progress moves it on, pays gifts and sets the points, while an older level
 * counts as a replay. The profile reaches the gift table, word list and panels through the
 * controller, so the fixture has to connect these before a test acts. The quote tests add the
 * quote screens on top.
 */
#include "board/game_map.h"
#include "board/stopped_control.h"
#include "board/ui_game.h"
#include "bound_scene.h"
#include "cloud/vidiz_ovi_robot_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "foundation/storage.h"
#include "profile_fixture.h"
#include "quote/quote_screens.h"
#include "screens/ui_top.h"

namespace {

// The profile in a game whose controller holds the gift table and whose board shows a level of five
// words, with the victory panel's gift pictures and texts. The managers live in the game's scene.
class ProgressTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // In a row the second value is the level at which it pays, the third its coins, the fourth
        // its tips, and the last the factor for points per word.
        control->levelGifts = {
            {0, 5, 50, 0, 0, 0, 0, 1.0f}, {1, 10, 150, 0, 0, 0, 0, 3.2f}, {2, 15, 0, 2, 0, 0, 0, 2.0f}};
        board.cheatAnswer = &words;
        board.GiftBox_Text = &scene.create("GiftBox_Text").add<engine::Text>();
        board.GoftBox_mIcon = &scene.create("GoftBox_mIcon");
        for (engine::Node*& picture : board.giftIcon) {
            picture = &scene.create("giftIcon");
            picture->setActive(false);
        }
        control->uIGame = &board;
    }
    // The gift picture the victory panel shows; -1 for none.
    int giftShown() const {
        for (std::size_t kind = 0; kind < board.giftIcon.size(); ++kind)
            if (board.giftIcon[kind]->activeSelf()) return static_cast<int>(kind);
        return -1;
    }

    BoundScene scene;
    StoppedControl control{scene};
    UIGame& board = scene.create("UIGame").add<UIGame>();
    // The board holds a pointer to this list, so a test that clears it changes the word count of
    // the next win.
    std::vector<std::string> words{"ONE", "TWO", "THREE", "FOUR", "FIVE"};
};

TEST_F(ProgressTest, CoinsCreditTheirAbsoluteValueAndSpendingStopsAtZero) {
    user().GameMoney = 100;
    // The sign is ignored: -50 credits 50 and takes 100 to 150. The event's current_num is the
    // balance before the credit.
    user().addMoney(-50, "x");
    EXPECT_EQ(user().GameMoney, 150);
    EXPECT_EQ(user().GameWaitAddMOneyPool, 50);
    const auto* got = find("coin_get");
    ASSERT_TRUE(got);
    EXPECT_EQ(std::get<long long>(param(*got, "current_num")), 100);
    EXPECT_EQ(std::get<std::string>(param(*got, "game_id")), "n000000");
    user().GameMoney = 120;
    // 120 - 300 would be -180; the balance stops at 0, and the event reports that 0.
    user().increaseMoney(300);
    EXPECT_EQ(user().GameMoney, 0);
    EXPECT_EQ(std::get<long long>(param(*find("coin_use"), "LEFT_COIN")), 0);
    EXPECT_EQ(GameUser::FromJson(stored())->GameMoney, 0) << "each change is saved";
}

TEST_F(ProgressTest, UsePromoteSavesOnlyWhenCoinsWouldPay) {
    user().GameMoney = 99;
    EXPECT_FALSE(user().usePromote(0, 100));
    EXPECT_EQ(stored(), "");
    user().GameMoney = 100;
    EXPECT_TRUE(user().usePromote(0, 100));
    EXPECT_NE(stored(), "");
    // A free booster is enough here, since 100 coins could not pay the price of 1000.
    EXPECT_TRUE(user().usePromote(1, 1000));
}

TEST_F(ProgressTest, BoostersUseFreeOnesFirstThenCoins) {
    user().promoteTip = 1;
    user().GameMoney = 500;
    user().increaseTip();
    EXPECT_EQ(user().promoteTip, 0);
    EXPECT_EQ(user().GameMoney, 500);
    // No free tip is left, so this one costs 100 coins. Both uses send the same events, however
    // they were paid.
    user().increaseTip();
    EXPECT_EQ(user().GameMoney, 400);
    EXPECT_EQ(count("booster_count"), 2);
    EXPECT_EQ(count("fa_use_promote"), 2);
}

TEST_F(ProgressTest, EveryBoosterPaidInCoinsShowsTheNewBalanceOnTheTopBar) {
    auto& canvas = scene.create("Canvas");
    canvas.add<engine::Canvas>().resize({540, 960});
    UITop& top = UITop::build(canvas);
    control->uITop = &top;
    for (void (GameUser::*use)() : {&GameUser::increaseTip, &GameUser::increaseHummer,
                                    &GameUser::increaseRock, &GameUser::increaseQuoteTip}) {
        // With no free boosters left, each call has to take the coin path. The bar's text is put
        // back to 1000 as well, so a booster that does not refresh it fails.
        user().promoteTip = user().promoteHummer = user().promoteRocket = user().quoteTips = 0;
        user().GameMoney = 1000;
        top.moneyText->setText("1000");
        (user().*use)();
        EXPECT_LT(user().GameMoney, 1000);
        EXPECT_EQ(top.moneyText->text(), std::to_string(user().GameMoney));
    }
}

TEST_F(ProgressTest, AReplayOnlyRedrawsTheGiftBar) {
    user().levelProcress = 7;
    user().giftIndex = 0;
    user().passLevel(5);
    EXPECT_EQ(user().levelProcress, 7);
    EXPECT_FALSE(user().openGift);
    // Progress 7 lies between the gift levels 5 and 10, so the bar stands at 7 - 5 = 2 of 5.
    EXPECT_EQ(user().gift, (GameUser::Point{2, 5}));
    EXPECT_EQ(user().Brilliance, 0);
    EXPECT_NE(stored(), "");
}

TEST_F(ProgressTest, PointsAreReckonedInFloats) {
    user().levelProcress = 7;
    user().giftIndex = 0;
    user().passLevel(7);
    // The result is rounded up, which makes the float width matter: as a 32-bit float 3.2 is
    // slightly too big, and the product with 5 rounds back to exactly 16. Carried on in doubles
    // the excess would survive and give 20.
    EXPECT_EQ(user().BrilliancePool, 19) << "3.2 x 5 + 3 in 32-bit floats";
    words.clear();
    user().passLevel(8);
    // 3.2 x 2 + 3 = 9.4, rounded up to 10. The pool is set anew by each win, not added to.
    EXPECT_EQ(user().BrilliancePool, 10) << "no answers counts as 2";
}

TEST_F(ProgressTest, GiftRowsPayTheirFirstReward) {
    struct Case {
        int level, icon;
        const char* text;
        bool coin;
    };
    // Each win takes the progress to a row's level: 4 to 5, 9 to 10, 14 to 15. The cases share one
    // profile and so follow the table's order. Picture 0 stands for coins and 1 for tips, and the
    // extra coin icon shows only with coins.
    for (auto c : {Case{4, 0, "x50", true}, Case{9, 0, "150", true}, Case{14, 1, "  x2", false}}) {
        user().levelProcress = c.level;
        user().passLevel(c.level);
        EXPECT_TRUE(user().openGift) << c.level;
        EXPECT_EQ(giftShown(), c.icon) << c.level;
        EXPECT_EQ(board.GiftBox_Text->text(), c.text) << c.level;
        EXPECT_EQ(board.GoftBox_mIcon->activeSelf(), c.coin) << c.level;
    }
    EXPECT_EQ(user().promoteTip, 4);
    EXPECT_EQ(user().gift, (GameUser::Point{5, 5}));
}

TEST_F(ProgressTest, ProgressBeyondTheGiftTableUsesItsLastRow) {
    user().levelProcress = 500;
    user().giftIndex = 40; // from a bigger table
    user().passLevel(500);
    EXPECT_EQ(user().BrilliancePool, 13) << "2.0 x 5 + 3 from the last row";
    // The estimate for a level that is not on the board is not one fixed number, so only its
    // bounds are checked.
    EXPECT_GE(user().GetBrilliancePoolByLevel(900), 21);
    EXPECT_LE(user().GetBrilliancePoolByLevel(900), 41);
    control->levelGifts.clear();
    user().passLevel(501);
    // Without a table the factor is 0, and only the fixed 3 points remain.
    EXPECT_EQ(user().BrilliancePool, 3);
}

TEST_F(ProgressTest, AWinMovesTheLevelSelectToThePageOfTheNextLevel) {
    GameMap& map = scene.create("GameMap").add<GameMap>();
    map.levelMaps.resize(2);
    map.levelMaps[0].minLevel = 1, map.levelMaps[0].maxLevel = 30,
    map.levelMaps[0].ContentView = {10, 10, 10};
    // Sections of 12, 12 and 6 cover levels 31 to 42, 43 to 54 and 55 to 60, so level 49 has index
    // 1 on page 1. Both indexes count from 0.
    map.levelMaps[1].minLevel = 31, map.levelMaps[1].maxLevel = 60,
    map.levelMaps[1].ContentView = {12, 12, 6};
    user().levelProcress = 46;
    user().passLevel(46);
    EXPECT_EQ(user().levelPage, 0) << "no level map in the game: the page stays";
    control->gameMap = &map;
    user().passLevel(47);
    EXPECT_EQ(user().levelPage, 1);
    EXPECT_EQ(user().levelPageItemIndex, 1) << "level 49 is in the second chapter's second section";
}

TEST_F(ProgressTest, MilestonesUseTheLevelBeforeTheWin) {
    user().levelProcress = 14;
    user().passLevel(14);
    EXPECT_TRUE(find("fa_lvl5"));
    EXPECT_EQ(user().levelProcress, 15);
    user().levelProcress = 100;
    user().passLevel(100);
    // Putting the progress back repeats the same win, which must not send the milestones again.
    // The jump to 100 also sends the lower one for 80, once.
    user().levelProcress = 100;
    user().passLevel(100);
    EXPECT_EQ(count("af_lv100"), 1) << "once a run";
    EXPECT_EQ(count("af_lv80"), 1);
}

// The quote mode's screens over the shipped quotes, held by a controller whose start-up is stopped.
class QuoteProgressTest : public ProgressTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the quote screens are placed into its scene and
        // controller.
        ProgressTest::SetUp();
        quote.place(scene, *control, {540, 960});
    }
    // Chapters the quote mode unlocked, each with its event.
    int quoteUnlocks() const { return count("unlock_new_quotelevel"); }

    QuoteScreens quote;
};

TEST_F(QuoteProgressTest, QuoteChaptersUnlockEverySpacing) {
    user().quoteUnlockLevel = 22;
    user().quotoSpaceLevel = 16;
    // The chapters open at 22, 22 + 16 = 38 and 38 + 16 = 54. A win reaches the level after it, so
    // 21, 37 and 53 unlock one each, while 22 and 36 fall between and unlock nothing.
    for (int won : {21, 22, 36, 37, 53}) {
        user().levelProcress = won;
        user().passLevel(won);
    }
    EXPECT_EQ(quoteUnlocks(), 3) << "reaching 22, 38 and 54";
    user().quotoSpaceLevel = 0;
    user().levelProcress = 60;
    user().passLevel(60);
    user().CheckQuoteUnlockChapter();
    EXPECT_EQ(quoteUnlocks(), 3) << "a zero spacing unlocks nothing more and does not crash";
}

TEST_F(QuoteProgressTest, CheckQuoteUnlockChapterCountsChaptersAndClearsTheFirstUnlock) {
    user().levelProcress = 60;
    user().CheckQuoteUnlockChapter();
    // With a first chapter at 22 and a spacing of 16, the levels 22, 38 and 54 are within 60,
    // which makes three.
    EXPECT_EQ(user().quoteUnlockChapterCount, 3);
    EXPECT_EQ(user().quoteUnlockLevelCount, 20);
    EXPECT_EQ(quote.chapters->mLoopListView->itemCount(), 4)
        << "the list's rows: three chapters and the next";
    EXPECT_FALSE(user().firstUnlockQuote);
    EXPECT_TRUE(find("quote_level_unlock_async"));
}

TEST_F(ProgressTest, MetaDataUploadsEveryTwelveNewLevels) {
    // Passing the current progress makes each win a new level. The twelfth sets the counter back
    // to 0, and a quote win with true does not raise it.
    for (int i = 0; i < 12; ++i)
        user().passLevel(user().levelProcress);
    EXPECT_EQ(user().uploadMetaDataLevelProgress, 0);
    user().quotePassLevel(true);
    EXPECT_EQ(user().uploadMetaDataLevelProgress, 0);
}

TEST_F(ProgressTest, ContestPointsGoToTheRunningContest) {
    user().isInChampionshipVidizOvi = true;
    user().quotePassLevel(false);
    EXPECT_EQ(user().spellScore, 20);
    const auto& me = VidizOviRobotManager::Instance()->MyData;
    ASSERT_TRUE(me);
    EXPECT_EQ(me->playerScore, 20) << "the player's entry in the contest";
    EXPECT_EQ(user().uploadMetaDataLevelProgress, 1);
    // With false a quote win brings 20 points, with true only 5, so the entry goes from 20 to 25.
    user().quotePassLevel(true);
    EXPECT_EQ(me->playerScore, 25);
}

TEST_F(ProgressTest, CounterCacheStoresByExactName) {
    user().SetGamePlayCatch("Play", 40);
    // Storing the same number twice leaves 40 and not 80: the cache replaces a value and does not
    // add. An unknown name is ignored, and upper and lower case count as different.
    user().SetGamePlayCatch("Play", 40);
    user().SetGamePlayCatch("QuoteTip", 3);
    user().SetGamePlayCatch("Nothing", 9);
    EXPECT_EQ(user().GetGameDataCatch("Play"), 40);
    EXPECT_EQ(user().GetGameDataCatch("play"), 0);
    // The two clear methods split the names: this one leaves the quote counters, which the other
    // one clears.
    user().ClearGamePlayCatch();
    EXPECT_EQ(user().GetGameDataCatch("Play"), 0);
    EXPECT_EQ(user().GetGameDataCatch("QuoteTip"), 3);
    user().CleatQuoteGameCatch();
    EXPECT_EQ(user().GetGameDataCatch("QuoteTip"), 0);
}

TEST_F(ProgressTest, BoosterUnlockAfterAPurchase) {
    user().levelProcress = 12;
    user().unlockAllPromote();
    EXPECT_TRUE(user().firstShowRocket);
    // No level has the number -100, so the hammer's own introduction can no longer come up.
    EXPECT_EQ(user().firstShowHummerIndex, -100);
    EXPECT_EQ(user().firstShowAllPromoteIndex, 12);
}

} // namespace

namespace {

TEST_F(ProgressTest, AHostileStoredProfileDoesNotCrashTheOperations) {
    // The profiles hold indexes far outside their tables on both sides, a zero spacing and
    // butterfly lists of unequal length. Getting through the calls is the main check. The points
    // cannot fall below 3, as that is added whatever the factor is.
    for (const char* json :
         {R"({"giftIndex":99999,"butterActicity":-3,"quotoSpaceLevel":0,"levelProcress":300,
                                "butterflyId":[1,2],"butterflyKind":[0],"butterflyLevel":[]})",
          R"({"giftIndex":-99999,"butterActicity":17,"quoteUnlockLevel":-5,"nextButterId":-4})"}) {
        prefs.deleteAll();
        GameUser::ResetForTests();
        Storage::WriteConfig("useInfo", json);
        ASSERT_TRUE(GameUser::ReadFromLocal());
        auto& u = user();
        u.passLevel(u.levelProcress);
        u.passLevel(0);
        u.quotePassLevel(false);
        u.CheckQuoteUnlockChapter();
        u.creNewOneButterfly();
        u.getNewButterData();
        u.checkTreeLevel();
        u.GetBrilliancePoolByLevel(100000);
        EXPECT_GE(u.BrilliancePool, 3) << json;
    }
}

} // namespace
