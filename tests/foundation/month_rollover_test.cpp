/*
 * Checks MonthAccumCheck() on a controller without a scene: it closes last month's results once
 * and counts login days with their milestone events. Each test edits the profile, runs the check
 * and reads the profile or the number of events sent.
 */
#include "foundation/app/ui_control.h"
#include "profile_fixture.h"

class RolloverTest : public ProfileTest {
protected:
    UIControl control;
};

TEST_F(RolloverTest, ANewMonthCountsATopThreeFinishOnce) {
    // Rank 2 is within the top three, so the finish is counted, the 300 points move to
    // lastMonthAccum and the rank goes back to 200.
    user().latestMonthRank = 2;
    user().accumPerMonth = 300;
    user().lastIndex_MonthWorld = 4;
    control.MonthAccumCheck();
    EXPECT_EQ(user().monthRankTopNum, 1);
    EXPECT_EQ(user().latestMonthRank, 200);
    EXPECT_EQ(user().lastMonthAccum, 300);
    EXPECT_EQ(user().accumPerMonth, 0);
    EXPECT_EQ(user().lastIndex_MonthWorld, -1);
    EXPECT_EQ(user().lastLoginMonth, "2027:1");
    EXPECT_EQ(user().latestLoginDate, "2027:1:7");

    // Rank 1 would be counted as a second finish if the check did not recognise the stored month.
    user().latestMonthRank = 1;
    control.MonthAccumCheck(); // the same month and day again
    EXPECT_EQ(user().monthRankTopNum, 1);
    EXPECT_EQ(user().latestMonthRank, 1);
}

TEST_F(RolloverTest, LoginDayMilestonesAreSentOnceByBand) {
    user().newerThan146 = true;
    for (int day = 1; day <= 3; ++day) {
        setNow(2027, 1, day, 12);
        control.MonthAccumCheck();
    }
    EXPECT_EQ(user().loginDaysAccum, 3);
    EXPECT_EQ(count("start_game_1_day"), 2) << "attribution and app analytics, on day 1 only";
    EXPECT_EQ(count("start_game_3_day"), 2);
}

TEST_F(RolloverTest, OlderProfilesCountNoLoginDays) {
    user().newerThan146 = false;
    control.MonthAccumCheck();
    EXPECT_EQ(user().loginDaysAccum, 0);
    EXPECT_EQ(count("start_game_1_day"), 0);
}
