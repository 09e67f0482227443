#include "../foundation/loopback_server.h"
#include "foundation/player/game_user.h"
#include "journey.h"
#include "live_game.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/safe_links.h"
#include "services/ads/self_ad.h"
#include "services/system/local_android_system.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <thread>

namespace {

using nlohmann::json;

// One game played in steps: between scripts a test may look at what lies under a point of the screen,
// or ask for a rewarded video as a reward screen would.
class AdRun : public LiveGame {
public:
    explicit AdRun(const std::string& name) : LiveGame("ads-" + name) {}

    // The node a press at this share of the screen's width and height (from the top) would reach.
    std::string at(float x, float y) const {
        const playtest::Point size = host().screenSize();
        return host().nodeAt({size.x * x, size.y * y}).value_or("");
    }
    // The node a press at the centre of this node would reach.
    std::string under(const std::string& path) const {
        const auto centre = host().centreOf(path);
        return centre ? host().nodeAt(*centre).value_or("") : "";
    }
    std::vector<json> dumps() const {
        std::vector<json> found;
        std::istringstream lines(output());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("{")) found.push_back(json::parse(line, nullptr, false));
        return found;
    }
    // Every event name sent so far, in order.
    std::vector<std::string> events() const {
        std::vector<std::string> names;
        for (const json& dump : dumps())
            for (const json& event : dump["events"])
                names.push_back(event["name"].get<std::string>());
        return names;
    }
    int count(const std::string& name) const {
        const auto names = events();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

const std::string kReturning = "profile {\"needGuide\": false}\n";

// Wins the open board and presses its next button, once the victory lets it be pressed.
const std::string kWinAndNext = "wait 2\nsolve\nwait 4\ntap UIGame/btnNext\n";

// Remote values that turn every ad on, and a returning player with more profile fields.
std::string remote(const std::string& extra, const std::string& profile = "") {
    return R"(remote {"app_opts": "show_cmp=0;rate_pop=0;ad_loading=1", "ad_opts": "banner_on=1;full_on=1;rewardedvideo_on=1")" +
           (extra.empty() ? "" : ", " + extra) + "}\nprofile {\"needGuide\": false" + profile + "}\n";
}

TEST(AdsRoad, TheBannerSitsBelowTheBoardsControlsAndGoesWhenAdsAreRemoved) {
    AdRun run("banner");
    ASSERT_EQ(run.play(remote("", R"(, "firstShowHummer": true, "firstShowRocket": true)") +
                       "start\ntap UIHome/btnStarGame\nwait 2\n"),
              0)
        << run.errors();
    EXPECT_NE(run.at(0.5f, 0.99f).find("LocalBanner"), std::string::npos) << run.at(0.5f, 0.99f);
    // The lowest tools and the wheel still take their presses.
    for (const char* tool : {"UIGame/btnHummer", "UIGame/btnRock"})
        EXPECT_NE(run.under(tool).find(tool), std::string::npos) << run.under(tool);
    ASSERT_EQ(run.play("swipe WHO\nwait 1\n"), 0) << run.errors();
    GameUser::Instance().removeAD = true; // a purchase of no ads is credited
    ASSERT_EQ(run.play("wait 0.2\n"), 0);
    EXPECT_EQ(run.at(0.5f, 0.99f).find("LocalBanner"), std::string::npos);
    ASSERT_EQ(run.play("pause\nwait 0.5\nresume\nwait 1\n"), 0) << run.errors();
    EXPECT_EQ(run.at(0.5f, 0.99f).find("LocalBanner"), std::string::npos) << "a resume brings no banner back";
}

TEST(AdsRoad, AfterAdsAreRemovedNoBannerAndNoInterstitialComes) {
    AdRun run("removed");
    ASSERT_EQ(run.play(remote(R"("full_opts_extra": "times=1;video_cap=3")", R"(, "removeAD": true)") +
                       "start\nplay 3\ndump\n"),
              0)
        << run.errors();
    EXPECT_EQ(run.at(0.5f, 0.99f).find("LocalBanner"), std::string::npos);
    EXPECT_EQ(run.count("ad_full_times"), 0);
    EXPECT_EQ(run.count("af_admob_ad_view"), 0);
}

TEST(AdsRoad, InterstitialsComeAtTheirPaceAndPlayGoesOnThroughThem) {
    AdRun run("paced");
    ASSERT_EQ(run.play(remote(R"("full_opts_extra": "times=2;video_cap=3")") + "start\nplay 4\ndump\n"), 0)
        << run.errors();
    EXPECT_EQ(run.count("ad_full_times"), 4);
    EXPECT_EQ(run.count("af_admob_ad_view"), 2) << "the 2nd and 4th requests";
}

TEST(AdsRoad, TheSafetyTimerLiftsTheLoadingCoverWhenTheAdIsLate) {
    AdRun run("safety");
    ASSERT_EQ(run.play(remote(R"("full_opts_extra": "times=1;video_cap=3;delay=60")") + "start\n" +
                       "tap UIHome/btnStarGame\n" + kWinAndNext + "wait 0.5\n"),
              0)
        << run.errors();
    EXPECT_NE(run.at(0.5f, 0.5f).find("UILoadingAds"), std::string::npos) << run.at(0.5f, 0.5f);
    ASSERT_EQ(run.play("wait 5\n"), 0);
    // The ad has not come yet, and the board is in reach again.
    EXPECT_EQ(run.at(0.5f, 0.5f).find("adsCanvas"), std::string::npos) << run.at(0.5f, 0.5f);
    ASSERT_EQ(run.play("play 1\n"), 0) << run.errors();
}

// With the mediation network's weights at 0 the second network alone serves the banner and the paced
// interstitials.
TEST(AdsRoad, TheSecondNetworkServesTheBannerAndPacedInterstitials) {
    AdRun run("second");
    ASSERT_EQ(
        run.play(remote(R"("ad_provider": "admob=1;fb=1", "banner_opts": "admob_b=0;fb_b=1", )"
                        R"("full_opts": "admob_f=0;fb_f=1", "full_opts_extra": "times=2;video_cap=3")") +
                 "start\ntap UIHome/btnStarGame\nwait 2\n"),
        0)
        << run.errors();
    EXPECT_NE(run.at(0.5f, 0.99f).find("LocalBanner"), std::string::npos) << run.at(0.5f, 0.99f);
    const VelmorSDK::AdBase* banner = VelmorSDK::AdSdk::Instance()->currentBanner;
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->ToString(), "fb");
    ASSERT_EQ(run.play("play 4\ndump\n"), 0) << run.errors();
    EXPECT_EQ(run.count("ad_full_times"), 4);
    EXPECT_EQ(run.count("af_fb_ad_view"), 2) << "the 2nd and 4th requests";
    EXPECT_EQ(run.count("af_admob_ad_view"), 0);
}

// A video watched to its end pays once, closing it after pays nothing more, and a skipped one pays
// nothing; the weights leave one network to serve.
void watchThenSkip(const std::string& key, const std::string& weights) {
    AdRun run("video-" + key);
    ASSERT_EQ(run.play(remote(R"("ad_provider": "admob=1;fb=1", "video_opts": ")" + weights +
                              R"(", "full_opts_extra": "times=0;video_cap=3")") +
                       "start\nwait 2\n"),
              0)
        << run.errors();
    int paid = 0;
    auto* sdk = VelmorSDK::AdSdk::Instance();
    sdk->ShowRewardedVideo([&paid] { ++paid; }); // as a reward screen asks for it
    ASSERT_EQ(run.play("wait 0.5\n"), 0);
    EXPECT_NE(run.at(0.5f, 0.5f).find("LocalVideo"), std::string::npos) << run.at(0.5f, 0.5f);
    ASSERT_EQ(run.play("wait 4\ndismiss\nwait 1\n"), 0) << run.errors();
    EXPECT_EQ(paid, 1);
    sdk->ShowRewardedVideo([&paid] { ++paid; });
    ASSERT_EQ(run.play("wait 1\ndismiss\nwait 4\ndump\n"), 0) << run.errors();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(run.count("af_" + key + "_ad_view"), 2);
}

TEST(AdsRoad, AVideoOfTheMediationNetworkPaysOnceAndASkippedOneNothing) {
    watchThenSkip("admob", "admob_v=1;fb_v=0");
}

TEST(AdsRoad, AVideoOfTheSecondNetworkPaysOnceAndASkippedOneNothing) {
    watchThenSkip("fb", "admob_v=0;fb_v=1");
}

TEST(AdsRoad, TheConsentFormComesFirstAndAdsStartOnceItIsAnswered) {
    AdRun run("consent");
    ASSERT_EQ(
        run.play(
            R"(remote {"app_opts": "show_cmp=100;rate_pop=0;ad_loading=1", "full_opts_extra": "times=1;video_cap=3"})"
            "\n" +
            kReturning + "start\nwait 1\n"),
        0)
        << run.errors();
    EXPECT_NE(run.at(0.5f, 0.5f).find("UIGDPRConfirmDialog"), std::string::npos) << run.at(0.5f, 0.5f);
    ASSERT_EQ(run.play("tap UIGDPRConfirmDialog/panel/mAgreeBtn\nwait 2\nplay 1\nwait 2\ndismiss\ndump\n"), 0)
        << run.errors();
    EXPECT_EQ(run.count("af_admob_ad_view"), 1);
}

TEST(AdsRoad, TheRatingPromptAsksAtVictoryAndNeverAgainOnceAnswered) {
    AdRun run("rate");
    ASSERT_EQ(run.play(R"(remote {"app_opts": "show_cmp=0;rate_pop=1;ad_loading=1"})"
                       "\n" +
                       kReturning + "start\ntap UIHome/btnStarGame\nwait 2\nsolve\nwait 4\ndump\n"),
              0)
        << run.errors();
    const json first = run.dumps().back();
    EXPECT_NE(std::find(first["open"].begin(), first["open"].end(), "UIRate"), first["open"].end());
    ASSERT_EQ(run.play("tap UIRate/panel/stars/Star5\nwait 1\nplay 3\ndump\n"), 0) << run.errors();
    EXPECT_EQ(run.count("rate_stars"), 1);
    EXPECT_EQ(run.dumps().back()["profile"]["levelProcress"].get<int>(),
              first["profile"]["levelProcress"].get<int>() + 3);
}

TEST(AdsRoad, WhenEveryAdLoadFailsPlayIsNeverBlocked) {
    AdRun run("failing");
    ASSERT_EQ(
        run.play(
            remote(
                R"("ad_provider": "admob=1;fb=1", "admob_ids": "", "fb_ids": "", "full_opts_extra": "times=1;video_cap=3")") +
            "start\nplay 4\ndump\n"),
        0)
        << run.errors();
    EXPECT_EQ(run.count("ad_full_times"), 4);
    EXPECT_EQ(run.count("af_admob_ad_view"), 0);
    EXPECT_EQ(run.at(0.5f, 0.99f).find("LocalBanner"), std::string::npos);
    EXPECT_FALSE(VelmorSDK::AdSdk::Instance()->IsVideoReady());
}

// An invented app of the maker, with its picture drawn here.
const char* kPromotedApp = R"({"show": "true", "icon": ["mark.svg,1,app.garden"],
  "app": [{"portrait_pic": ["poster.svg"], "url": "market://details?id=app.garden", "priority": 1,
           "id": "app.garden", "title": "Garden of Words", "desc": "Grow a garden one word at a time", "reward": 40}]})";
const char* kPoster = R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="480">
  <rect width="400" height="480" rx="40" fill="#7d6bf0"/><circle cx="200" cy="210" r="120" fill="#ffc933"/>
  <rect x="60" y="380" width="280" height="50" rx="25" fill="#2fbf8f"/></svg>)";

// The server outlives the game, whose connections it would otherwise wait for.
struct PromotionServer {
    LoopbackServer server;
};

// A game whose self-promotion is served by a loopback server, once every file of it has come.
class PromotedRun : private PromotionServer, public AdRun {
public:
    explicit PromotedRun(const std::string& name) : AdRun(name) {
        server.reply("/conf/normal.conf", kPromotedApp);
        server.reply("/icon/mark.svg", kPoster);
        server.reply("/pic/poster.svg", kPoster);
    }
    // Starts the game; false when the promotion did not become ready.
    bool start() {
        const std::string own = "conf=" + server.url("/conf/normal.conf") +
                                ";icon_url=" + server.url("/icon/") + ";pic_url=" + server.url("/pic/");
        if (play(remote(R"("ad_provider": "admob=1;own=1", "full_opts": "admob_f=0;own_f=1", "own_opts": ")" +
                        own + R"(", "full_opts_extra": "times=1;video_cap=3")") +
                 "start\n") != 0)
            return false;
        // The files come over the loopback in real time, whatever the pace of the frames.
        for (int i = 0; i < 100 && !VelmorSDK::SelfAd::Instance()->IsShowAd(); ++i) {
            if (play("wait 0.1\n") != 0) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return VelmorSDK::SelfAd::Instance()->IsShowAd();
    }
};

LocalAndroidSystem& localSystem() {
    auto* system = dynamic_cast<LocalAndroidSystem*>(VelmorSDK::SystemLink::system);
    EXPECT_NE(system, nullptr);
    return *system;
}

TEST(AdsRoad, SelfPromotionShowsTheMakersAppBetweenLevelsAndOpensItsStorePage) {
    PromotedRun run("own");
    ASSERT_TRUE(run.start()) << run.errors();
    ASSERT_EQ(run.play("tap UIHome/btnStarGame\n" + kWinAndNext + "wait 2\n"), 0) << run.errors();
    EXPECT_NE(run.at(0.5f, 0.5f).find("UIAdsWindow"), std::string::npos) << run.at(0.5f, 0.5f);
    ASSERT_EQ(run.play("tap UIAdsWindow/panel/btnOpen\nwait 0.5\nback\nwait 1\ndump\nplay 1\n"), 0)
        << run.errors();
    const json afterBack = run.dumps().back();
    EXPECT_EQ(std::find(afterBack["open"].begin(), afterBack["open"].end(), "UIAdsWindow"),
              afterBack["open"].end());
    EXPECT_EQ(afterBack["stack"], json::array({"UIGame"})) << "the back key closes the promotion only";
    const auto& opened = localSystem().opened;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "market://details?id=app.garden&referrer="
                         "utm_source%3Dwordtide.zorv.free%26utm_campaign%3Dposter.svg%2Cinterstitial");
}

std::string topOfStack(const AdRun& run) {
    const json last = run.dumps().back();
    return last["stack"].empty() ? "" : last["stack"].back().get<std::string>();
}

// Without a promoted app the back key at home asks in a plain window; the back key or its stay button
// The back key at home does nothing; the facade's quit operation asks in a window, which stays by
// Keep playing and leaves by Exit.
TEST(AdsRoad, TheQuitWindowStaysOrLeavesByItsButtons) {
    AdRun run("quit");
    ASSERT_EQ(run.play(remote("") + "start\nwait 1\nback\nwait 0.2\ndump\n"), 0) << run.errors();
    EXPECT_EQ(topOfStack(run), "UIHome");
    EXPECT_EQ(run.at(0.5f, 0.5f).find("UIQuitWindow"), std::string::npos) << run.at(0.5f, 0.5f);
    auto& sdk = *VelmorSDK::AdSdk::Instance();
    sdk.ShowQuit();
    ASSERT_EQ(run.play("wait 0.2\n"), 0) << run.errors();
    EXPECT_NE(run.at(0.5f, 0.5f).find("UIQuitWindow"), std::string::npos) << run.at(0.5f, 0.5f);
    ASSERT_EQ(run.play("tap UIQuitWindow/panel/btnStay\nwait 0.2\n"), 0) << run.errors();
    EXPECT_EQ(run.at(0.5f, 0.5f).find("UIQuitWindow"), std::string::npos);
    EXPECT_EQ(localSystem().backgrounded, 0);
    sdk.ShowQuit();
    ASSERT_EQ(run.play("wait 0.2\ntap UIQuitWindow/panel/btnExit\nwait 0.2\n"), 0) << run.errors();
    EXPECT_EQ(localSystem().backgrounded, 1);
    EXPECT_EQ(topOfStack(run), "UIHome");
}

// With a promoted app the quit dialog shows its picture, which opens its store page for the quit.
TEST(AdsRoad, TheQuitDialogShowsAPromotedAppAndLeavesByItsExitButton) {
    PromotedRun run("own-quit");
    ASSERT_TRUE(run.start()) << run.errors();
    VelmorSDK::AdSdk::Instance()->ShowQuit();
    ASSERT_EQ(run.play("wait 0.2\n"), 0) << run.errors();
    EXPECT_TRUE(VelmorSDK::AdSdk::Instance()->IsShowingQuitDialog());
    EXPECT_NE(run.under("UIAdQuit/panel/uiChild/uiAdImage").find("UIAdQuit"), std::string::npos);
    ASSERT_EQ(run.play("tap UIAdQuit/panel/uiChild/uiAdImage\nwait 0.2\ntap UIAdQuit/panel/uiMoreBtn\n"
                       "wait 0.2\ndump\n"),
              0)
        << run.errors();
    EXPECT_EQ(topOfStack(run), "UIHome");
    EXPECT_FALSE(VelmorSDK::AdSdk::Instance()->IsShowingQuitDialog());
    const auto& opened = localSystem().opened;
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].ends_with("poster.svg%2Cquit")) << opened[0];
    VelmorSDK::AdSdk::Instance()->ShowQuit();
    ASSERT_EQ(run.play("wait 0.2\ntap UIAdQuit/panel/uiExitBtn\nwait 0.2\n"), 0) << run.errors();
    EXPECT_FALSE(VelmorSDK::AdSdk::Instance()->IsShowingQuitDialog());
    EXPECT_EQ(localSystem().backgrounded, 1);
}

} // namespace
