/*
 * Runs the game with two ad networks switched on and checks which one serves interstitials, shop
 * videos and the banner. The remote values at the head of each script steer the choice, so they
 * come before start. Two tests read the events and coins out of the dumps afterwards, while the
 * banner test keeps a live game and looks at the screen itself.
 */
#include "journey.h"
#include "live_game.h"

#include <gtest/gtest.h>

namespace {

// Both networks on, with the weights of `weights` ("full_opts" and "video_opts" pairs) deciding which
// one serves; every ad kind on.
std::string bothNetworks(const std::string& weights) {
    // The weights go in last, right before the closing brace, so they need no comma of their own
    // at either end.
    return R"(remote {"app_opts": "show_cmp=0;rate_pop=0;ad_loading=1", "ad_provider": "admob=1;fb=1", )"
           R"("ad_opts": "banner_on=0;full_on=1;rewardedvideo_on=1", "full_opts_extra": "times=2;video_cap=3", )" +
           weights + "}\n";
}

// Adds up over all dumps of the journey, so a test with several dumps gets the total for the whole
// run.
int count(const Journey& journey, const std::string& name) {
    int n = 0;
    for (const auto& dump : dumpsOf(journey))
        for (const auto& event : dump["events"])
            n += event["name"] == name;
    return n;
}

int money(const nlohmann::json& dump) {
    return dump["profile"]["GameMoney"].get<int>();
}

} // namespace

TEST(AdNetworksRoad, TheSecondNetworkServesTheInterstitialsAtTheirPace) {
    Journey journey("ads-second-interstitials");
    ASSERT_EQ(journey.play(bothNetworks(R"("full_opts": "admob_f=0;fb_f=1")") +
                           "profile {\"needGuide\": false}\nstart\nplay 4\ndump\n"),
              0)
        << journey.errors();
    EXPECT_EQ(count(journey, "ad_full_times"), 4);
    EXPECT_EQ(count(journey, "af_fb_ad_view"), 2) << "the 2nd and 4th requests";
    EXPECT_EQ(count(journey, "af_admob_ad_view"), 0);
}

// The shop's free coins ask the second network for the video: a skipped one pays nothing, a watched one
// pays once.
TEST(AdNetworksRoad, AVideoOfTheSecondNetworkAskedForByTheShopPaysOnce) {
    Journey journey("ads-second-video");
    // Leaves the video open after one second. Closing it then is the skip; the second round waits
    // 4 seconds more before closing, which is the full watch.
    const std::string watch = "tap UIFreeCoins/btnWatchVideo\nwait 1\n";
    ASSERT_EQ(journey.play(bothNetworks(R"("video_opts": "admob_v=0;fb_v=1")") +
                           R"(profile {"needGuide": false, "levelProcress": 30, "lastPlayTime": 0})"
                           "\nstart\ntap UIHome/btnStarGame\nwait 3\n"
                           "tap UITop/btnShop\nwait 2\ntap UIShop/btnClose\nwait 2\ndump\n" +
                           watch + "tap LocalVideo/btnClose\nwait 1\ndump\n" + watch +
                           "wait 4\ntap LocalVideo/btnClose\nwait 1\ndump\n"),
              0)
        << journey.errors();
    const auto dumps = dumpsOf(journey);
    // Stops the test here if a dump is missing, since the lines below index into the list.
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["stack"].back(), "UIFreeCoins");
    EXPECT_EQ(money(dumps[1]), money(dumps[0])) << "a skipped video pays nothing";
    // Measured from the first dump, so the 25 coins cover both videos together.
    EXPECT_EQ(money(dumps[2]), money(dumps[0]) + 25);
    // The skipped video counts as a view as well.
    EXPECT_EQ(count(journey, "af_fb_ad_view"), 2);
    EXPECT_EQ(count(journey, "af_admob_ad_view"), 0);
}

// With the mediation network unable to load, the banner at the bottom edge is the second network's.
TEST(AdNetworksRoad, TheSecondNetworksBannerShowsWhenTheMediationHasNone) {
    LiveGame game("ads-second-banner");
    ASSERT_EQ(
        game.play(
            R"(remote {"app_opts": "show_cmp=0;rate_pop=0;ad_loading=1", "ad_provider": "admob=1;fb=1", )"
            R"("admob_ids": "", "ad_opts": "banner_on=1;full_on=0;rewardedvideo_on=0"})"
            "\nprofile {\"needGuide\": false}\nstart\ntap UIHome/btnStarGame\nwait 2\n"),
        0)
        << game.errors();
    const playtest::Point size = game.host().screenSize();
    // If no node lies there, the empty text makes the check below fail instead of the lookup.
    const std::string bottom = game.host().nodeAt({size.x * 0.5f, size.y * 0.99f}).value_or("");
    EXPECT_NE(bottom.find("LocalBanner"), std::string::npos) << bottom;
}
