/*
 * Drives the daily reward dialog on the scene that GiftTest sets up, by clicking its boxes and
 * collect button or by calling its handlers directly, then checks the profile, the dialog's texts
 * and the analytics calls. A showing, an opened box, a collect press and the landing of the coins
 * follow in that order, because the landing burst is what closes the dialog. The streak tests set
 * the clock before each showing. The odds are checked without a dialog, through the static
 * RewardFor.
 */
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/gift_fixture.h"
#include "meta/ui_daily_rewards.h"
#include "screens/flight_pieces.h"

#include <map>

namespace {

class DailyGiftTest : public GiftTest {
protected:
    void SetUp() override {
        GiftTest::SetUp();
        // canvas is null until GiftTest::SetUp has created it, so the base call has to come first.
        gift = &UIDailyRewards::Build(*canvas);
    }
    // One showing: open a box, then press collect `presses` times.
    void openAndCollect(int box = 0, int presses = 1) {
        gift->Show(true);
        frames();
        gift->boxes[static_cast<std::size_t>(box)]->click();
        // 90 steps of 1/60 s give the box 1.5 s before collect is pressed.
        frames(90);
        for (int i = 0; i < presses; ++i)
            gift->btnGiftReward->selfBtn->click();
        // No frame runs between the presses and this call. It adds at most 1 to bursts, and only
        // if a burst is under way when it starts.
        land();
    }
    void openOn(int year, int month, int day) {
        setNow(year, month, day, 12);
        openAndCollect();
    }
    UIDailyRewards* gift = nullptr;
};

TEST_F(DailyGiftTest, UpToLevel80EveryBoxGivesCoinsAndAboveItTheWholePoolIsDrawn) {
    for (int draw = 0; draw < 12; ++draw)
        EXPECT_EQ(UIDailyRewards::RewardFor(80, draw), UIDailyRewards::Coins);
    // operator[] starts a missing reward at 0, so one that is never drawn fails the comparison
    // below. The three expected counts, 1 + 4 + 7, account for all 12 draws.
    std::map<int, int> drawn;
    for (int draw = 0; draw < 12; ++draw)
        ++drawn[UIDailyRewards::RewardFor(81, draw)];
    EXPECT_EQ(drawn[UIDailyRewards::Hints], 1);
    EXPECT_EQ(drawn[UIDailyRewards::Hammers], 4);
    EXPECT_EQ(drawn[UIDailyRewards::Coins], 7);
    EXPECT_EQ(UIDailyRewards::RewardFor(81, 11), UIDailyRewards::Hammers); // the last entry counts
}

TEST_F(DailyGiftTest, ACoinGiftIsPaidOnceFliesAndStoresTheDay) {
    // Level 12 is under the limit of 80, where RewardFor gives coins for every draw.
    user().levelProcress = 12;
    const int before = user().GameMoney;
    openAndCollect(2, 3);
    EXPECT_EQ(user().GameMoney, before + 60);
    EXPECT_EQ(gift->coinStateText->text(), "60");
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(user().dailyGiftSaveDay, 7);
    EXPECT_FALSE(gift->GetDialogActiveSelf());
    // A second box in the same showing opens nothing.
    gift->btnOpenGiftClick(1);
    EXPECT_EQ(user().GameMoney, before + 60);
}

TEST_F(DailyGiftTest, BoosterGiftsShowTheirCountAndGrantTwo) {
    // A level above 80 is needed for hints and hammers to be in the pool.
    user().levelProcress = 200;
    struct Case {
        int reward;
        // A pointer to member lets the same steps check a different profile counter for each case.
        int GameUser::*count;
    };
    for (const Case c : {Case{UIDailyRewards::Hints, &GameUser::promoteTip},
                         Case{UIDailyRewards::Hammers, &GameUser::promoteHummer}}) {
        SCOPED_TRACE(c.reward);
        // Showings until a box draws the case's reward; the scene's chance is seeded. A draw is kept
        // until it is collected.
        for (int tries = 0; tries < 100; ++tries) {
            gift->Show(false);
            gift->btnOpenGiftClick(tries % UIDailyRewards::kBoxes);
            if (gift->openType == c.reward) break;
            // Collecting an unwanted reward releases the kept draw, so the next showing can draw
            // another.
            gift->btnGiftRewardClick();
        }
        ASSERT_EQ(gift->openType, c.reward);
        EXPECT_EQ(gift->promoteStateText->text(), "x2");
        EXPECT_TRUE(gift->promoteState->activeSelf());
        EXPECT_FALSE(gift->coinState->activeSelf());
        const int before = user().*c.count;
        gift->btnGiftRewardClick();
        // The second call must grant nothing: the counter goes up by 2, not 4.
        gift->btnGiftRewardClick();
        EXPECT_EQ(user().*c.count, before + 2);
        frames();
    }
}

TEST_F(DailyGiftTest, ThreeDaysInARowAreAnnouncedOnceAndAGapRestartsTheStreak) {
    openOn(2027, 1, 1);
    openOn(2027, 1, 2);
    openOn(2027, 1, 4); // a gap: the streak starts again
    EXPECT_EQ(user().GetDailyGiftDaysAccumStraight, 1);
    EXPECT_EQ(attributed("get_daily_gift_straight_3days"), 0);
    EXPECT_EQ(attributed("get_daily_gift_3days"), 1); // the third opening, gaps or not
    openOn(2027, 1, 5);
    openOn(2027, 1, 6);
    openOn(2027, 1, 7);
    // The 4th, 5th and 6th complete the three days; the 7th extends the streak without a second
    // announcement.
    EXPECT_EQ(attributed("get_daily_gift_straight_3days"), 1);
    EXPECT_EQ(attributed("get_daily_gift_3days"), 1);
}

TEST_F(DailyGiftTest, StreakDaysCompareTheDayOfTheMonthOnly) {
    openOn(2027, 1, 5);
    openOn(2027, 2, 6); // a month later, but the 6th follows the 5th
    openOn(2027, 2, 7);
    EXPECT_EQ(attributed("get_daily_gift_straight_3days"), 1);
}

} // namespace
