#include "board/stopped_control.h"
#include "engine/ui/list_view.h"
#include "foundation/storage.h"
#include "profile_fixture.h"
#include "quote/quote_screens.h"

namespace {

class ProgressTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        auto& links = GameUser::Links();
        links.levelGifts = {
            {0, 5, 50, 0, 0, 0, 0, 1.0f}, {1, 10, 150, 0, 0, 0, 0, 3.2f}, {2, 15, 0, 2, 0, 0, 0, 2.0f}};
        links.answerCount = [this] { return answers; };
        links.showLevelGift = [this](int icon, const std::string& text, bool coin) {
            giftIcon = icon, giftText = text, giftCoin = coin;
        };
        links.uploadMetaData = [this] { ++uploads; };
        links.addContestPoints = [this](int p) { contestPoints += p; };
    }
    int answers = 5;
    int giftIcon = -1;
    std::string giftText;
    bool giftCoin = false;
    int uploads = 0;
    int contestPoints = 0;
};

TEST_F(ProgressTest, CoinsCreditTheirAbsoluteValueAndSpendingStopsAtZero) {
    user().GameMoney = 100;
    user().addMoney(-50, "x");
    EXPECT_EQ(user().GameMoney, 150);
    EXPECT_EQ(user().GameWaitAddMOneyPool, 50);
    const auto* got = find("coin_get");
    ASSERT_TRUE(got);
    EXPECT_EQ(std::get<long long>(param(*got, "current_num")), 100);
    EXPECT_EQ(std::get<std::string>(param(*got, "game_id")), "n000000");
    user().GameMoney = 120;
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
    EXPECT_TRUE(user().usePromote(1, 1000));
}

TEST_F(ProgressTest, BoostersUseFreeOnesFirstThenCoins) {
    user().promoteTip = 1;
    user().GameMoney = 500;
    user().increaseTip();
    EXPECT_EQ(user().promoteTip, 0);
    EXPECT_EQ(user().GameMoney, 500);
    user().increaseTip();
    EXPECT_EQ(user().GameMoney, 400);
    EXPECT_EQ(count("booster_count"), 2);
    EXPECT_EQ(count("fa_use_promote"), 2);
}

TEST_F(ProgressTest, AReplayOnlyRedrawsTheGiftBar) {
    user().levelProcress = 7;
    user().giftIndex = 0;
    user().passLevel(5);
    EXPECT_EQ(user().levelProcress, 7);
    EXPECT_FALSE(user().openGift);
    EXPECT_EQ(user().gift, (GameUser::Point{2, 5}));
    EXPECT_EQ(user().Brilliance, 0);
    EXPECT_NE(stored(), "");
}

TEST_F(ProgressTest, PointsAreReckonedInFloats) {
    user().levelProcress = 7;
    user().giftIndex = 0;
    user().passLevel(7);
    EXPECT_EQ(user().BrilliancePool, 19) << "3.2 x 5 + 3 in 32-bit floats";
    answers = 0;
    user().passLevel(8);
    EXPECT_EQ(user().BrilliancePool, 10) << "no answers counts as 2";
}

TEST_F(ProgressTest, GiftRowsPayTheirFirstReward) {
    struct Case {
        int level, icon;
        const char* text;
        bool coin;
    };
    for (auto c : {Case{4, 0, "x50", true}, Case{9, 0, "150", true}, Case{14, 1, "  x2", false}}) {
        user().levelProcress = c.level;
        user().passLevel(c.level);
        EXPECT_TRUE(user().openGift) << c.level;
        EXPECT_EQ(giftIcon, c.icon) << c.level;
        EXPECT_EQ(giftText, c.text) << c.level;
        EXPECT_EQ(giftCoin, c.coin) << c.level;
    }
    EXPECT_EQ(user().promoteTip, 4);
    EXPECT_EQ(user().gift, (GameUser::Point{5, 5}));
}

TEST_F(ProgressTest, ProgressBeyondTheGiftTableUsesItsLastRow) {
    user().levelProcress = 500;
    user().giftIndex = 40; // from a bigger table
    user().passLevel(500);
    EXPECT_EQ(user().BrilliancePool, 13) << "2.0 x 5 + 3 from the last row";
    EXPECT_GE(user().GetBrilliancePoolByLevel(900), 21);
    EXPECT_LE(user().GetBrilliancePoolByLevel(900), 41);
    GameUser::Links().levelGifts.clear();
    user().passLevel(501);
    EXPECT_EQ(user().BrilliancePool, 3);
}

TEST_F(ProgressTest, MilestonesUseTheLevelBeforeTheWin) {
    user().levelProcress = 14;
    user().passLevel(14);
    EXPECT_TRUE(find("fa_lvl5"));
    EXPECT_EQ(user().levelProcress, 15);
    user().levelProcress = 100;
    user().passLevel(100);
    user().levelProcress = 100;
    user().passLevel(100);
    EXPECT_EQ(count("af_lv100"), 1) << "once a run";
    EXPECT_EQ(count("af_lv80"), 1);
}

// The quote mode's screens over the shipped quotes, held by a controller whose start-up is stopped.
class QuoteProgressTest : public ProgressTest {
protected:
    void SetUp() override {
        ProgressTest::SetUp();
        quote.place(scene, *control, {540, 960});
    }
    // Chapters the quote mode unlocked, each with its event.
    int quoteUnlocks() const { return count("unlock_new_quotelevel"); }

    engine::Scene scene;
    StoppedControl control{scene};
    QuoteScreens quote;
};

TEST_F(QuoteProgressTest, QuoteChaptersUnlockEverySpacing) {
    user().quoteUnlockLevel = 22;
    user().quotoSpaceLevel = 16;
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
    EXPECT_EQ(user().quoteUnlockChapterCount, 3);
    EXPECT_EQ(user().quoteUnlockLevelCount, 20);
    EXPECT_EQ(quote.chapters->mLoopListView->itemCount(), 4)
        << "the list's rows: three chapters and the next";
    EXPECT_FALSE(user().firstUnlockQuote);
    EXPECT_TRUE(find("quote_level_unlock_async"));
}

TEST_F(ProgressTest, MetaDataUploadsEveryTwelveNewLevels) {
    for (int i = 0; i < 12; ++i)
        user().passLevel(user().levelProcress);
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(user().uploadMetaDataLevelProgress, 0);
    user().quotePassLevel(true);
    EXPECT_EQ(user().uploadMetaDataLevelProgress, 0);
}

TEST_F(ProgressTest, ContestPointsGoToTheRunningContest) {
    user().isInChampionshipVidizOvi = true;
    user().quotePassLevel(false);
    EXPECT_EQ(user().spellScore, 20);
    EXPECT_EQ(contestPoints, 20);
    EXPECT_EQ(user().uploadMetaDataLevelProgress, 1);
}

TEST_F(ProgressTest, CounterCacheStoresByExactName) {
    user().SetGamePlayCatch("Play", 40);
    user().SetGamePlayCatch("Play", 40);
    user().SetGamePlayCatch("QuoteTip", 3);
    user().SetGamePlayCatch("Nothing", 9);
    EXPECT_EQ(user().GetGameDataCatch("Play"), 40);
    EXPECT_EQ(user().GetGameDataCatch("play"), 0);
    user().ClearGamePlayCatch();
    EXPECT_EQ(user().GetGameDataCatch("Play"), 0);
    EXPECT_EQ(user().GetGameDataCatch("QuoteTip"), 3);
    user().CleatQuoteGameCatch();
    EXPECT_EQ(user().GetGameDataCatch("QuoteTip"), 0);
}

TEST_F(ProgressTest, BoosterUnlockAfterAPurchase) {
    bool refreshed = false;
    GameUser::Links().refreshToolsOnClose = [&](bool offer) { refreshed = !offer; };
    user().levelProcress = 12;
    user().unlockAllPromote();
    EXPECT_TRUE(user().firstShowRocket);
    EXPECT_EQ(user().firstShowHummerIndex, -100);
    EXPECT_EQ(user().firstShowAllPromoteIndex, 12);
    EXPECT_TRUE(refreshed);
}

} // namespace

namespace {

TEST_F(ProgressTest, AHostileStoredProfileDoesNotCrashTheOperations) {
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
