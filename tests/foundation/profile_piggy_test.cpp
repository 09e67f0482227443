/*
 * Covers the piggy bank, from its introduction through deposits and the full state to its upgrade,
 * and the chain of timed purchase offers. Both depend on the current time, so the tests move the
 * manual clock forward instead of waiting. The offers advance only when checkPurchaseActivity is
 * called, which makes the order of clock steps and calls part of each test.
 */
#include "profile_fixture.h"

namespace {

using PiggyTest = ProfileTest;

TEST_F(PiggyTest, DepositsStopAtTheCapacity) {
    // A level's deposit is 100, as the 150 in the introduction test shows, so 1400 would become
    // 1500; it is cut at 1450.
    user().piggyBankMoney = 1400;
    EXPECT_EQ(user().addPiggyMoney(), 1450);
}

TEST_F(PiggyTest, TheSaleTimeStartsOnceWhenFull) {
    user().piggyBankMoney = 1449;
    user().addPiggyBankProcess();
    EXPECT_EQ(user().StarPigCountTime, 0);
    user().piggyBankMoney = 1450;
    EXPECT_TRUE(user().CheckBankIsFull());
    int first = user().StarPigCountTime;
    EXPECT_NE(first, 0);
    // An hour later the bank is still full. Were the start time written again on each check, the
    // sale would never run out.
    clock.advance(platform::TimeSpan::fromHours(1));
    EXPECT_TRUE(user().CheckBankIsFull());
    EXPECT_EQ(user().StarPigCountTime, first);
}

TEST_F(PiggyTest, TheIntroductionShowsOnceAfterTheLevelThatBringsIt) {
    user().levelProcress = 31;
    user().passLevel(31);
    EXPECT_TRUE(user().ShowPiggyBank);
    EXPECT_EQ(user().piggyBankMoney, 150) << "50 to open, then the level's deposit";
    // The first question uses up the introduction, so the same question gives false the second
    // time.
    EXPECT_TRUE(user().isFirstShowPiggyBank(31));
    EXPECT_FALSE(user().isFirstShowPiggyBank(31));
    EXPECT_TRUE(user().PiggyBankShow(31));
    EXPECT_FALSE(user().PiggyBankShow(10));
}

TEST_F(PiggyTest, BuyingTheBankRaisesIt) {
    user().testPiggyTime = true;
    user().PiggyBanLevelUp();
    EXPECT_EQ(user().piggyBankMaxValue, 2000);
    EXPECT_EQ(user().piggyBankAddGole, 125);
}

TEST_F(PiggyTest, OffersFollowEachOtherAfterADaysPause) {
    remoteValues().OpenBundleActivity = true;
    user().testStartPack = true;
    EXPECT_EQ(user().checkPurchaseActivity(), "0") << "no end time before level 10";
    user().levelProcress = 10;
    user().passLevel(10);
    EXPECT_TRUE(user().isShowActivityBundle);
    EXPECT_EQ(user().checkPurchaseActivity(), "word_zorv_bundle_0006");
    // At 3 days 23 hours the first offer is over but its pause is not. Two hours later the second
    // starts, and its end is counted from that check, not from the end of the first.
    clock.advance(platform::TimeSpan::fromDays(3) + platform::TimeSpan::fromHours(23));
    EXPECT_EQ(user().checkPurchaseActivity(), "0");
    EXPECT_TRUE(user().EndStartPackTime_2.unset());
    clock.advance(platform::TimeSpan::fromHours(2));
    EXPECT_EQ(user().checkPurchaseActivity(), "word_zorv_bundle_0008");
    EXPECT_EQ(user().EndStartPackTime_2, clock.now() + platform::TimeSpan::fromDays(1));
    EXPECT_EQ(user().Str_EndStartPackTime_2, user().EndStartPackTime_2.format());
    // One day of offer and one day of pause make 2 days, so a minute more opens the third.
    clock.advance(platform::TimeSpan::fromDays(2) + platform::TimeSpan::fromMinutes(1));
    EXPECT_EQ(user().checkPurchaseActivity(), "word_zorv_bundle_0007");
    clock.advance(platform::TimeSpan::fromMinutes(31));
    EXPECT_EQ(user().checkPurchaseActivity(), "0");
    EXPECT_EQ(user().checkPurchaseActivity(), "0");
    EXPECT_FALSE(user().testPassPack);
}

TEST_F(PiggyTest, OffersWaitWhileTheSwitchIsOff) {
    user().testStartPack = true;
    user().EndStartPackTime = clock.now() + platform::TimeSpan::fromDays(1);
    remoteValues().OpenBundleActivity = false;
    EXPECT_EQ(user().checkPurchaseActivity(), "0");
    // The switch hides the offer without using it up, so it can still run later.
    EXPECT_TRUE(user().testStartPack);
}

} // namespace
