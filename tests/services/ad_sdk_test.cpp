/*
 * Runs the ad facade with its real adapters over two fake networks and checks what reaches the
 * networks, the bus and the player. A test adjusts the remote options, calls start(), makes a
 * request, and plays the network's part with notify(). The facade picks an adapter by weight or
 * priority and reports a refusal as a cancel on the bus. Adapter events arrive there a frame after
 * they are raised, so tests run a frame before they read the log.
 */
#include "ad_fakes.h"
#include "engine/core/scene.h"
#include "services/ads/ui_quit_window.h"
#include "services/ads/weighted_choice.h"

using VelmorSDK::AdBase;
using Format = platform::AdNetwork::Format;

// With weights 3 and 1 the running totals are 3 and 4, so draws 0 to 2 pick index 0 and draw 3
// picks index 1. With -5 and 2 the totals are 0 and 2, so draw 1 picks index 1.
TEST(AdWeightedChoice, FirstRunningTotalAboveTheDrawWins) {
    struct Case {
        std::vector<int> weights;
        int draw;
        int chosen;
    };
    const Case cases[] = {
        {{3, 1}, 0, 0},  {{3, 1}, 2, 0},  {{3, 1}, 3, 1},
        {{0, 2}, 0, 1},  {{-5, 2}, 1, 1}, // negative counts as 0
        {{0, 0}, 0, -1},                  // total 0 draws nothing
        {{}, 0, -1},
    };
    for (const auto& c : cases) {
        // Stays at -1 unless the draw function is called, which is how the zero-total cases prove
        // that no draw took place.
        int asked = -1;
        const int chosen = VelmorSDK::WeightedChoice(c.weights, [&](int total) {
            asked = total;
            return c.draw;
        });
        EXPECT_EQ(chosen, c.chosen) << c.draw;
        if (c.chosen < 0) {
            EXPECT_EQ(asked, -1) << "a total of 0 never draws";
        }
    }
}

TEST_F(AdSdkTest, StartUpAnnouncesProvidersOnePerFrameAfterConsent) {
    std::vector<std::string> announced;
    // A second listener beside the fixture's own; it only notes the order, while the fixture's
    // makes the adapters. It holds a reference to a local, so it is removed before the test ends.
    auto id = VelmorSDK::PubSub::bus().AddListener<VelmorSDK::AdInitObject>(
        VelmorSDK::AdSdk::MESSAGE_ADSDK_INIT,
        [&](VelmorSDK::AdInitObject obj) { announced.push_back(obj.adName); });
    sdk.InitAds({});
    // Five frames are plenty for the fetch, so only the missing network start can hold the
    // providers back.
    frames(5, 0.1f);
    EXPECT_TRUE(announced.empty()) << "no provider before the network has started";
    sdk.adConfig->OnAdmobReady(false);
    frame(0.1f);
    EXPECT_EQ(announced, (std::vector<std::string>{"admob"}));
    frame(0.1f);
    EXPECT_EQ(announced, (std::vector<std::string>{"admob", "fb"}));
    VelmorSDK::PubSub::bus().RemoveListener<VelmorSDK::AdInitObject>(VelmorSDK::AdSdk::MESSAGE_ADSDK_INIT,
                                                                     id);
    ASSERT_EQ(sdk.adList.size(), 2u);
    sdk.InitAds({}); // a second call starts nothing
    frames(3);
    EXPECT_EQ(sdk.adList.size(), 2u);
}

TEST_F(AdSdkTest, AdapterEventsReachTheBusOneFrameLater) {
    start();
    BusLog log;
    AdBase* admob = adapter("admob");
    // SafeCallback queues the event, so the log is still empty right after the call.
    admob->SafeCallback(AdBase::interstitial_closed);
    EXPECT_TRUE(log.events.empty());
    frame();
    EXPECT_EQ(log.count(AdBase::interstitial_closed), 1);
}

TEST_F(AdSdkTest, LoadsRetryThreeTimesInARowThenStop) {
    // Set before start(), because the first loads already happen there.
    mediation.failing = {"af"};
    start();
    // The 3 s of start() leave time for more loads, so three is the limit and not merely as far as
    // the test got.
    EXPECT_EQ((mediation.loads[{Format::Interstitial, "af"}]), 3);
    EXPECT_EQ(adapter("admob")->interstitialFailedTimes, 3);
    // The limit stops only the automatic retries. The next question starts a fresh load, and its
    // success sets the failure count back to 0.
    mediation.failing.clear();
    adapter("admob")->IsInterstitalLoaded(); // asking is a request
    frames(2);
    EXPECT_EQ(adapter("admob")->interstitialFailedTimes, 0);
    EXPECT_TRUE(adapter("admob")->IsInterstitalLoaded());
}

TEST_F(AdSdkTest, AskingWhileALoadIsUnderWayStartsNoSecondLoad) {
    start();
    mediation.failing = {"af"};
    mediation.loads.clear();
    // Makes the adapter believe it has no ad. No frame runs during the four questions, so the
    // first load is still unanswered when the others are asked.
    adapter("admob")->interstitialLoaded = false;
    for (int i = 0; i < 4; ++i)
        adapter("admob")->IsInterstitalLoaded();
    EXPECT_EQ((mediation.loads[{Format::Interstitial, "af"}]), 1);
}

TEST_F(AdSdkTest, ConsentRefusedAsksTheMediationNetworkForNonPersonalisedAdsOnly) {
    // Set before start(), since the adapters build their first requests there.
    VelmorSDK::DataGDPRConfirm::Instance()->SetGDPRAgreeState(false);
    start();
    // Restored before the checks, because a failing ASSERT leaves the test at once and would leave
    // the refusal set.
    VelmorSDK::DataGDPRConfirm::Instance()->SetGDPRAgreeState(true);
    ASSERT_FALSE(mediation.requests.empty());
    for (const auto& r : mediation.requests)
        EXPECT_TRUE(r.nonPersonalised);
    // The refusal marks requests to the mediation network only; the second network's requests
    // never carry the flag.
    for (const auto& r : second.requests)
        EXPECT_FALSE(r.nonPersonalised);
}

TEST_F(AdSdkTest, SecondMediationProviderReadsItsOwnUnitsAndWeights) {
    remote.values["ad_provider"] = "admob2=1";
    remote.values["admob2_ids"] = "admob2_f=second-full;admob2_f=";
    // Both providers have a weight here, so reading 4 and not 9 proves that admob2 looks up its
    // own key.
    remote.values["full_opts"] = "admob_f=9;admob2_f=4";
    start();
    AdBase* ad = adapter("admob2");
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->idInterstitail, "second-full"); // an empty later pair is skipped
    EXPECT_EQ(ad->idBanner, "");
    EXPECT_EQ(ad->priorityInterstitial, 4);
}

// With times=2 the counts 1 and 3 are refused and 2 passes.
TEST_F(AdSdkTest, IntervalLetsOnlyMultiplesThrough) {
    remote.values["full_opts_extra"] = "times=2";
    start();
    BusLog log;
    EXPECT_FALSE(sdk.CanShowInterstitial(1));
    EXPECT_EQ(log.cancels, 0); // the count test sends no cancel itself
    EXPECT_TRUE(sdk.CanShowInterstitial(2));
    EXPECT_FALSE(sdk.CanShowInterstitial(3));
}

TEST_F(AdSdkTest, AbsentIntervalMeansNoInterstitialAndOneCancelFromTheRequest) {
    // Replaces the whole option string, so times is absent and not zero.
    remote.values["full_opts_extra"] = "video_cap=1";
    start();
    BusLog log;
    for (int times = 1; times <= 4; ++times)
        sdk.ShowSmartInterstitial(times);
    // Each of the four requests sends exactly one cancel, without a frame in between.
    EXPECT_EQ(log.cancels, 4);
    frames(3);
    EXPECT_TRUE(mediation.shown.empty() && second.shown.empty());
}

TEST_F(AdSdkTest, MediationInterstitialOpensClosesAndLoadsTheNext) {
    // With a single provider the weighted draw has only one outcome, so the test does not depend
    // on chance.
    remote.values["ad_provider"] = "admob=1";
    start();
    BusLog log;
    sdk.ShowSmartInterstitial(1);
    frame(); // the show waits one frame
    ASSERT_EQ(mediation.shown.size(), 1u);
    // start() has already loaded this unit, so the test compares against a count taken before the
    // ad closes.
    const int loadsBefore = mediation.loads[{Format::Interstitial, "af"}];
    mediation.notify(platform::AdNetwork::Event::Opened, Format::Interstitial, "af");
    mediation.notify(platform::AdNetwork::Event::Closed, Format::Interstitial, "af");
    frame();
    EXPECT_EQ((mediation.loads[{Format::Interstitial, "af"}]), loadsBefore + 1);
    std::vector<AdBase::AdEvent> seen;
    for (const auto& [key, e] : log.events)
        seen.push_back(e);
    // interstitial_opened is on the bus twice although the network reported Opened once.
    // ad_will_open lies between the two, and ad_closed follows interstitial_closed.
    EXPECT_EQ(seen, (std::vector<AdBase::AdEvent>{AdBase::interstitial_opened, AdBase::ad_will_open,
                                                  AdBase::interstitial_opened, AdBase::interstitial_closed,
                                                  AdBase::ad_closed}));
}

TEST_F(AdSdkTest, NothingLoadedOrAllWeightsZeroCancels) {
    // Both ads are loaded, but weights of 0 give a total of 0, so nobody is drawn and the request
    // cancels in the same call.
    remote.values["full_opts"] = "admob_f=0;fb_f=0";
    start();
    BusLog log;
    sdk.ShowInterstitial();
    EXPECT_EQ(log.cancels, 1);
}

// The cap is compared with the videos already shown: requests pass at 0, 1 and 2, and the fourth,
// at 3, is cancelled.
TEST_F(AdSdkTest, VideoCapOfTwoAllowsThreeVideos) {
    remote.values["full_opts_extra"] = "times=1;video_cap=2";
    start();
    BusLog log;
    for (int i = 0; i < 4; ++i) {
        sdk.ShowRewardedVideo(nullptr);
        frames(2); // the next video loads
    }
    EXPECT_EQ(sdk.PopVideoTimes, 3);
    EXPECT_EQ(log.cancels, 1);
}

TEST_F(AdSdkTest, WatchedVideoPaysOnceAndASkippedOneNever) {
    remote.values["ad_provider"] = "admob=1";
    start();
    int paid = 0;
    sdk.ShowRewardedVideo([&] { ++paid; });
    // The reward is reported before the close, and the callback has run once by the time both
    // events have gone through the frames.
    mediation.notify(platform::AdNetwork::Event::Reward, Format::Rewarded, "av");
    mediation.notify(platform::AdNetwork::Event::Closed, Format::Rewarded, "av");
    frames(3);
    EXPECT_EQ(paid, 1);
    sdk.ShowRewardedVideo([&] { ++paid; });
    // Without a Reward event the close pays nothing, and the first request's callback is not run
    // again either.
    mediation.notify(platform::AdNetwork::Event::Closed, Format::Rewarded, "av"); // skipped
    frames(3);
    EXPECT_EQ(paid, 1);
}

TEST_F(AdSdkTest, SecondNetworkVideoFinishesOnCompletionWithoutARequestEvent) {
    remote.values["ad_provider"] = "fb=1";
    start();
    BusLog log;
    int paid = 0;
    sdk.ShowRewardedVideo([&] { ++paid; });
    // This network reports a watched video as Completed, not as Reward, and that must pay as well.
    second.notify(platform::AdNetwork::Event::Completed, Format::Rewarded, "fbv");
    second.notify(platform::AdNetwork::Event::Closed, Format::Rewarded, "fbv");
    frames(2);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(log.count(AdBase::rewardvideo_closed), 1);
    EXPECT_EQ(log.count(AdBase::ad_closed), 1);
    EXPECT_EQ(log.count(AdBase::rewardvideo_request), 0);
}

TEST_F(AdSdkTest, EmptyAdapterListCancelsAVideoOnce) {
    // No adapter is made for "u3d", so the list stays empty and the request has nobody to turn to.
    remote.values["ad_provider"] = "u3d=1";
    start();
    BusLog log;
    sdk.ShowRewardedVideo(nullptr);
    EXPECT_EQ(log.cancels, 1);
}

TEST_F(AdSdkTest, BannerGoesToTheStrictlyHigherPriority) {
    start();
    sdk.ShowBanner();
    EXPECT_EQ(sdk.currentBanner, adapter("admob")); // equal priorities: the earlier one
    EXPECT_TRUE(mediation.bannerVisible);
    // Raised from 1 to 2. A tie keeps the earlier adapter, so only a strictly greater value moves
    // the banner, and the old one must be hidden.
    adapter("fb")->priorityBanner = 2;
    sdk.ShowBanner();
    EXPECT_EQ(sdk.currentBanner, adapter("fb"));
    EXPECT_FALSE(mediation.bannerVisible);
    EXPECT_TRUE(second.bannerVisible);
}

TEST_F(AdSdkTest, RefreshedBannerOnScreenStaysShown) {
    remote.values["ad_provider"] = "admob=1";
    start();
    sdk.ShowBanner();
    // Reports the load directly, as a refresh of the unit that is already on screen.
    mediation.notify(platform::AdNetwork::Event::Loaded, Format::Banner, "ab");
    EXPECT_TRUE(mediation.bannerVisible);
}

TEST_F(AdSdkTest, RemovedAdsShowNoBannerAndTakeAShownOneAway) {
    start();
    sdk.ShowBanner();
    ASSERT_TRUE(mediation.bannerVisible);
    // The flag alone does nothing; the facade notices it in the update of the next frame and takes
    // the banner down.
    user().removeAD = true;
    frame();
    EXPECT_FALSE(mediation.bannerVisible);
    EXPECT_EQ(sdk.currentBanner, nullptr);
    // A resume normally brings the banner back, so it must not do so for a player without ads.
    sdk.OnPause();
    sdk.OnResume();
    EXPECT_FALSE(mediation.bannerVisible || second.bannerVisible);
    BusLog log;
    EXPECT_FALSE(sdk.CanShowInterstitial(1));
    // Here the check itself sends the cancel, unlike a refusal by the interval.
    EXPECT_EQ(log.cancels, 1);
}

TEST_F(AdSdkTest, ShortPauseOnlyBringsTheBannerBack) {
    // With video_menu=10 the pause of 5 minutes sends no notice, and the one of 11 minutes sends
    // one.
    remote.values["full_opts_extra"] = "times=1;video_menu=10;rewardedvideo=1";
    start();
    sdk.ShowBanner();
    int resumeNotices = 0;
    auto id = VelmorSDK::PubSub::bus().AddListener<int>(VelmorSDK::AdSdk::MESSAGE_ADSDK_OPEN_ADS_LOADED,
                                                        [&](int) { ++resumeNotices; });
    sdk.OnPause();
    EXPECT_FALSE(mediation.bannerVisible);
    clock.advance(platform::TimeSpan::fromMinutes(5));
    sdk.OnResume();
    EXPECT_TRUE(mediation.bannerVisible);
    EXPECT_EQ(resumeNotices, 0);
    sdk.OnPause();
    clock.advance(platform::TimeSpan::fromMinutes(11));
    sdk.OnResume();
    EXPECT_EQ(resumeNotices, 1);
    VelmorSDK::PubSub::bus().RemoveListener<int>(VelmorSDK::AdSdk::MESSAGE_ADSDK_OPEN_ADS_LOADED, id);
}

TEST_F(AdSdkTest, RemoteLinksOpenOnlyWhenWebOrStore) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/a", true},
        {"http://x", true},
        {"market://details?id=a", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://a b", false},
        {"https://", false},
        {"; rm -rf /", false},
        {"", false},
    };
    for (const auto& [url, ok] : cases)
        EXPECT_EQ(VelmorSDK::OpenLink(url), ok) << url;
    // Only the three accepted links reached the system; a refused one is stopped before openUrl.
    EXPECT_EQ(system.opened.size(), 3u);
}

// rate_pop takes the first pair, 4. show_cmp passes over the empty pair and reads 30. ad_loading=x
// is no number and falls back to 1 s. contact_email takes the last pair, b.
TEST_F(AdSdkTest, AppOptionsReadFirstOrLastPairAsTheirKeyWants) {
    remote.values["app_opts"] =
        "rate_pop=4;rate_pop=9;show_cmp=;show_cmp=30;ad_loading=x;contact_email=a;contact_email=b";
    start();
    EXPECT_EQ(sdk.GetRatePopTimes(), 4);
    EXPECT_EQ(sdk.GetCmpConfig(), 30);
    EXPECT_FLOAT_EQ(sdk.GetAdLoadingDuration(), 1.0f);
    EXPECT_EQ(sdk.GetContactEmail(), "b");
}

// Without a promoted app the quit question is the plain window, built once; without a canvas to ask
// on, the game goes to the background at once.
TEST_F(AdSdkTest, QuitAsksInOneWindowAndLeavesByItsExit) {
    sdk.ShowQuit();
    EXPECT_EQ(system.backgrounded, 1) << "nowhere to ask";
    engine::Scene scene;
    auto& canvas = scene.create("canvas");
    sdk.canvasGo = canvas.handle();
    sdk.ShowQuit();
    // The second request reuses the window, so the canvas still has one child.
    sdk.ShowQuit();
    ASSERT_EQ(canvas.children().size(), 1u);
    ASSERT_NE(sdk.uiQuit, nullptr);
    EXPECT_TRUE(sdk.uiQuit->GetDialogActiveSelf());
    EXPECT_FALSE(sdk.IsShowingQuitDialog()) << "the picture dialog was never built";
    // Leaving closes the window and sends the game to the background, the second time after the
    // call without a canvas.
    sdk.uiQuit->Exit();
    EXPECT_FALSE(sdk.uiQuit->GetDialogActiveSelf());
    EXPECT_EQ(system.backgrounded, 2);
}
