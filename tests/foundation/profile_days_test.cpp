/*
 * Checks what the profile counts by day: login dates and retention events, video and word
 * milestones, ad revenue and video streaks. Tests set or advance the clock, call the profile's
 * methods as the game would, and then read its fields or count the recorded events by name. Where
 * a count of 2 is expected for one milestone, the same event went to two services.
 */
#include "profile_fixture.h"

namespace {

using DaysTest = ProfileTest;

TEST_F(DaysTest, FirstDaysAreDaysOfTheMonth) {
    setNow(2027, 2, 28, 10);
    user().saveGAday();
    EXPECT_EQ(user().saveGaDay, 28);
    // The first day is the one after saving. February 2027 has 28 days, so it is the 1st, and D7
    // is seven days later, the 8th.
    EXPECT_EQ(user().D0, 1);
    EXPECT_EQ(user().D7, 8);
}

TEST_F(DaysTest, LoginDatesAreSetOnce) {
    setNow(2026, 12, 20, 10);
    user().SetLoginDatas();
    // One, three, seven and thirty days after 20 December; the last falls in the next year.
    EXPECT_EQ(user().loginDates, (std::vector<std::string>{"26-12-21", "26-12-23", "26-12-27", "27-01-19"}));
    setNow(2027, 1, 2);
    user().SetLoginDatas();
    EXPECT_EQ(user().loginDates.front(), "26-12-21");
}

TEST_F(DaysTest, RetentionEventsAreSentOnce) {
    // Lifetime and retention events are separate: day 7 gives the first, and 23 December, three
    // days after the first login, gives the second. One call sends both and the repeated call adds
    // neither.
    user().LoginDay = 7;
    setNow(2026, 12, 20, 10);
    user().SetLoginDatas();
    setNow(2026, 12, 23, 10);
    user().SendAFFALoginDateEvent();
    user().SendAFFALoginDateEvent();
    EXPECT_EQ(count("start_game_7_Life_retention"), 1);
    EXPECT_EQ(count("start_game_3_day_retention"), 2) << "attribution and app analytics, once";
    EXPECT_TRUE(user().send3DayEventRetention);
    EXPECT_FALSE(user().send1DayEventRetention);
}

TEST_F(DaysTest, EachLifetimeMilestoneHasItsOwnEvent) {
    for (int day : {3, 7, 15, 30, 60, 90}) {
        user().LoginDay = day;
        user().SendAFFALoginDateEvent();
        EXPECT_EQ(count("start_game_" + std::to_string(day) + "_Life_retention"), 1) << day;
        EXPECT_EQ(user().SendEventLoginDay, day);
    }
    // Compares the size of the whole record, so an event of whatever name would fail the check.
    const auto sent = sink.calls.size();
    user().LoginDay = 8;
    user().SendAFFALoginDateEvent();
    EXPECT_EQ(sink.calls.size(), sent) << "day 8 is no milestone";
}

TEST_F(DaysTest, VideoStreaksOfTheFirstDaysAreSentOnTheirCount) {
    user().saveGAday();
    for (int i = 0; i < 8; ++i)
        user().addVideoTimes();
    for (int n : {3, 5, 7}) {
        EXPECT_EQ(count("af_rw_video_" + std::to_string(n) + "t"), 1) << n;
        EXPECT_EQ(count("fa_rw_video_" + std::to_string(n) + "t"), 1) << n;
    }
    EXPECT_EQ(count("af_rw_video_4t") + count("af_rw_video_8t"), 0);
    EXPECT_EQ(count("af_rw_3_times"), 1);

    // The next video is the third again, so the general event is sent a second time, while the one
    // tied to the first days stays at 1.
    user().UserVideo = 2;
    setNow(2027, 1, 20, 12); // past the first days
    user().addVideoTimes();
    EXPECT_EQ(count("af_rw_3_times"), 2);
    EXPECT_EQ(count("af_rw_video_3t"), 1);
}

TEST_F(DaysTest, DailyWordMilestonesFireOnTheTenth) {
    for (int i = 0; i < 11; ++i)
        user().addExtraWord();
    EXPECT_EQ(count("fa_extra_word_everyday_L10"), 1);
    // One below the largest int. The counter stays there instead of running towards overflow, and
    // the month's counter is not raised either.
    user().answerWord = 2147483646;
    user().addAnswerWord();
    EXPECT_EQ(user().answerWord, 2147483646);
    EXPECT_EQ(user().answerWordPerMonth, 0);
}

TEST_F(DaysTest, AdValuesBookTheirGeneralText) {
    struct Case {
        long long micros;
        float booked;
    };
    for (auto c :
         {Case{12345, 0.012345f}, Case{12, 0.000012f}, Case{123456, 0.123456f}, Case{1234567, 1.234567f},
          Case{986, 0.000986f}, Case{987, 0.000987f}, Case{-12345, 0.0f}}) {
        // Cleared for each case so that daysValue shows one booking alone. The amounts are
        // millionths: 12345 books 0.012345, and a negative amount books 0.
        user().daysValue = 0;
        user().eveyDayMoney.clear();
        user().addAdsValue(c.micros, "net", "banner");
        EXPECT_FLOAT_EQ(user().daysValue, c.booked) << c.micros;
    }
    // adValue is not cleared between cases, so it holds the sum of all seven; there -12345 cancels
    // the first case.
    EXPECT_NEAR(user().adValue, 1.360008f, 1e-5) << "the day's value takes every impression, negative too";
}

TEST_F(DaysTest, RevenueIsReportedInSteps) {
    // 0.009 and the new 0.002 make 0.011, which is reported as a whole, and the running amount
    // starts again from 0.
    user().adValue3 = 0.009f;
    user().addAdsValue(2000, "net", "video");
    const auto* sent = find("Total_Ads_Revenue");
    ASSERT_TRUE(sent);
    EXPECT_NEAR(std::get<double>(param(*sent, "value")), 0.011, 1e-6);
    EXPECT_EQ(user().adValue3, 0);
    EXPECT_TRUE(find("AdLTV_OneDay_InitFail"));
}

TEST_F(DaysTest, OneDayThresholdsFireOncePerDay) {
    auto& r = remoteValues();
    r.AdLTV_OneDay_Top10Percent = 0.5, r.AdLTV_OneDay_Top20Percent = 0.3, r.AdLTV_OneDay_Top30Percent = 0.2;
    r.AdLTV_OneDay_Top40Percent = 0.1, r.AdLTV_OneDay_Top50Percent = 0.05;
    // 0.25 lies between the 0.2 of Top30 and the 0.3 of Top20, so only the former is sent. The
    // next 0.01 brings the day to 0.26, which crosses nothing new and must not send it again.
    user().addAdsValue(250000, "net", "video");
    user().addAdsValue(10000, "net", "video");
    EXPECT_EQ(count("AdLTV_OneDay_Top30Percent"), 2) << "event and app analytics";
    EXPECT_EQ(count("AdLTV_OneDay_Top20Percent"), 0);
    EXPECT_FALSE(find("AdLTV_OneDay_InitFail"));
    user().refreshLTV();
    EXPECT_TRUE(user().top30);
}

TEST_F(DaysTest, VideoStreaksNeedVideosWithin80Seconds) {
    user().addSpecialVideo();
    clock.advance(platform::TimeSpan::fromSeconds(79));
    user().addSpecialVideo();
    EXPECT_EQ(user().specialVideoCombo, 1);
    // 158 seconds after the first video but 79 after the second: the gap is measured from the
    // latest one.
    clock.advance(platform::TimeSpan::fromSeconds(79));
    user().addSpecialVideo();
    EXPECT_TRUE(user().specialVideoModel);
    EXPECT_EQ(user().specialVideoCombo, 2);
    clock.advance(platform::TimeSpan::fromSeconds(80));
    user().addSpecialVideo();
    EXPECT_EQ(user().specialVideoCombo, 2) << "80 seconds apart does not count";
    user().ResetSpecialVideo();
    EXPECT_EQ(user().nowDaysVideo, 0);
}

TEST_F(DaysTest, InterstitialMilestones) {
    // Goes well past 20, so the missing first-day event below is not for want of ads.
    for (int i = 0; i < 60; ++i)
        user().checkD0_ADS_20();
    EXPECT_EQ(count("af_ad_30"), 2);
    EXPECT_EQ(count("af_d1_ad_20"), 0) << "D0 is unset";
}

} // namespace
