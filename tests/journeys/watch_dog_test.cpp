#include "foundation/sdk/watch_dog.h"
#include "live_game.h"
#include "services/ads/ad_sdk.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// Every ad on: a banner under the board, an interstitial at every request, rewarded videos.
const std::string kAdsOn =
    R"(remote {"app_opts": "show_cmp=0;rate_pop=0;ad_loading=1", "ad_opts": "banner_on=1;full_on=1;rewardedvideo_on=1", "full_opts_extra": "times=1;video_cap=3"})"
    "\nprofile {\"needGuide\": false}\nstart\nwait 1\n";

class WatchDogRun : public LiveGame {
public:
    WatchDogRun() : LiveGame("watch-dog") {}
    std::string at(float x, float y) const {
        const playtest::Point size = host().screenSize();
        return host().nodeAt({size.x * x, size.y * y}).value_or("");
    }
    bool bannerShown() const { return at(0.5f, 0.99f).find("LocalBanner") != std::string::npos; }
    bool videoShown() const { return at(0.5f, 0.5f).find("LocalVideo") != std::string::npos; }
    // Interstitials seen since the game started.
    int interstitials() {
        EXPECT_EQ(play("dump\n"), 0) << errors();
        int seen = 0;
        std::istringstream lines(output());
        for (std::string line; std::getline(lines, line);) {
            if (!line.starts_with("{")) continue;
            const auto dump = nlohmann::json::parse(line, nullptr, false);
            for (const auto& event : dump["events"])
                seen += event["name"] == "af_admob_ad_view";
        }
        return seen;
    }
};

} // namespace

// While the watchdog's flag is set the player sees no banner, no interstitial between levels and no
// rewarded video; once it is cleared they come back.
TEST(WatchDog, ItsFlagHoldsBackEveryAdUntilItIsCleared) {
    WatchDogRun run;
    ASSERT_EQ(run.play(kAdsOn), 0) << run.errors();
    VelmorSDK::WatchDog::Instance()->isDog = true;
    ASSERT_EQ(run.play("play 2\nwait 2\ndismiss\nwait 1\n"), 0) << run.errors();
    EXPECT_FALSE(run.bannerShown()) << run.at(0.5f, 0.99f);
    EXPECT_EQ(run.interstitials(), 0);
    int paid = 0;
    VelmorSDK::AdSdk::Instance()->ShowRewardedVideo([&paid] { ++paid; }); // as a reward screen asks
    ASSERT_EQ(run.play("wait 0.5\n"), 0);
    EXPECT_FALSE(run.videoShown()) << run.at(0.5f, 0.5f);

    VelmorSDK::WatchDog::Instance()->ForceSetNoDog();
    // The next level's interstitial comes; the banner, refused as home closed, comes with a resume.
    ASSERT_EQ(run.play("play 1\nwait 2\ndismiss\npause\nresume\nwait 1\n"), 0) << run.errors();
    EXPECT_EQ(run.interstitials(), 1);
    EXPECT_TRUE(run.bannerShown()) << run.at(0.5f, 0.99f);
    VelmorSDK::AdSdk::Instance()->ShowRewardedVideo([&paid] { ++paid; });
    ASSERT_EQ(run.play("wait 0.5\n"), 0);
    EXPECT_TRUE(run.videoShown()) << run.at(0.5f, 0.5f);
    ASSERT_EQ(run.play("wait 4\ndismiss\nwait 1\n"), 0) << run.errors();
    EXPECT_EQ(paid, 1);
}
