/*
 * Measures when an interstitial and its loading cover appear after Next, by asking which node a
 * press at the middle of the screen would reach. Each test plays a script up to just before a
 * limit, looks, then plays 0.4 seconds more and looks again. The game keeps running between
 * scripts, so their waits add up.
 */
#include "live_game.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Every request shows an interstitial, `ad_loading` seconds after Next, with the network's extra
// delay given by `delay`.
std::string interstitials(int loadingSeconds, int delay) {
    return "remote {\"app_opts\": \"show_cmp=0;rate_pop=0;ad_loading=" + std::to_string(loadingSeconds) +
           "\", \"ad_opts\": \"banner_on=1;full_on=1;rewardedvideo_on=1\", "
           "\"full_opts_extra\": \"times=1;video_cap=3;delay=" +
           std::to_string(delay) +
           "\"}\n"
           "profile {\"needGuide\": false}\n"
           "start\ntap UIHome/btnStarGame\nwait 2\nsolve\nwait 4\ntap UIGame/btnNext\n";
}

class AdTiming : public ::testing::Test {
protected:
    LiveGame game{"ad-timing-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())};

    // A failed ASSERT here ends only this helper; the calling test goes on to its next line.
    void play(const std::string& script) { ASSERT_EQ(game.play(script), 0) << game.errors(); }
    // What a press at the middle of the screen reaches.
    std::string middle() const {
        const playtest::Point size = game.host().screenSize();
        return game.host().nodeAt({size.x / 2, size.y / 2}).value_or("");
    }
    bool shows(const char* name) const { return middle().find(name) != std::string::npos; }
};

TEST_F(AdTiming, TheInterstitialOpensTheLoadingTimeAfterNext) {
    // 3.8 seconds is short of the 4 of ad_loading, and the later 0.4 makes 4.2.
    play(interstitials(4, 0) + "wait 3.8\n");
    EXPECT_TRUE(shows("UILoadingAds")) << middle();
    EXPECT_FALSE(shows("LocalInterstitial")) << "the ad came early";
    play("wait 0.4\n");
    EXPECT_TRUE(shows("LocalInterstitial")) << middle();
    play("dismiss\nplay 1\n");
}

TEST_F(AdTiming, TheLoadingCoverWaitsFiveSecondsForALateAd) {
    // With a delay of 600 the ad cannot arrive during the test, so only the cover's own limit can
    // lift it, between 4.8 and 5.2 seconds.
    play(interstitials(1, 600) + "wait 4.8\n");
    EXPECT_TRUE(shows("UILoadingAds")) << middle();
    play("wait 0.4\n");
    EXPECT_FALSE(shows("adsCanvas")) << middle();
    play("play 1\n");
}

} // namespace
