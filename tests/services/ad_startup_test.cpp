/*
 * Covers the steps around the ad facade at start-up: the consent decision, the choice of adapters,
 * the analytics sent for ad events, and the controller that makes the game wait for an
 * interstitial. AdStartUpTest fetches the configuration and hands it to an SDKControl; the fake
 * consent library answers through the main queue, and cmpReady tells whether the network was
 * allowed to start. InterstitialTest adds the waiting controller and updates it after the facade
 * in each frame.
 */
#include "ad_fakes.h"
#include "foundation/app/ui_control.h"
#include "foundation/game_save_data.h"
#include "meta/ui_shop.h"
#include "services/ads/ad_logic_manager.h"
#include "services/ads/gdpr_confirm.h"
#include "services/ads/interstital_controller.h"
#include "services/ads/sdk_control.h"
#include "services/analytics/ga_event.h"

using VelmorSDK::AdBase;
using VelmorSDK::AdLogicManager;

namespace {
// The consent library: a test sets what it requires and answers.
class FakeConsent final : public platform::Consent {
public:
    bool required = true;
    bool allowsAds = true;
    platform::ServiceResult updateResult;
    int updates = 0, forms = 0;
    Update lastUpdate;
    void update(const Update& u, std::function<void(platform::ServiceResult)> done) override {
        ++updates;
        lastUpdate = u;
        // updateResult is read when the answer is delivered, so it has to stay as set until the
        // frames have run.
        platform::MainQueue::post([this, done] { done(updateResult); });
    }
    void loadAndShowIfRequired(std::function<void(platform::ServiceResult)> done) override {
        ++forms;
        platform::MainQueue::post([done] { done({}); });
    }
    bool privacyOptionsRequired() const override { return required; }
    // Read on demand after the form has been answered; setting allowsAds to false is how a test
    // plays a refusal.
    bool canRequestAds() const override { return allowsAds; }
    void reset() override {}
};

class AdStartUpTest : public AdSdkTest {
protected:
    FakeConsent consent;
    void SetUp() override {
        AdSdkTest::SetUp();
        AdLogicManager::consent = &consent;
        // Kept by the manager between tests, so a start in an earlier test would otherwise count
        // for this one.
        AdLogicManager::Instance()->sdkReady = false;
    }
    void TearDown() override {
        AdLogicManager::consent = nullptr;
        AdSdkTest::TearDown();
    }
    // The start-up component's consent decision once the configuration is fetched.
    void announce() {
        sdk.InitAds({});
        frame();
        // Lives only for this call. The frames below run while it still exists and deliver the
        // update's answer and then the form's.
        SDKControl control;
        control.OnAdConfigReady(sdk.adConfig.get());
        frames(3);
    }
    // The configuration may not exist yet, which counts as not started.
    bool networkStarted() const { return sdk.adConfig && sdk.adConfig->cmpReady; }
};
} // namespace

// The default options have no show_cmp, so the consent library is not even asked and the network
// starts without it.
TEST_F(AdStartUpTest, WithoutAFormRateTheNetworkStartsAtOnce) {
    announce();
    EXPECT_EQ(consent.updates, 0);
    EXPECT_TRUE(networkStarted());
}

TEST_F(AdStartUpTest, FormRateDrawIsKeptWhileTheRateStays) {
    // Plants an earlier draw of 0 made at rate 30. The same rate keeps that draw, so the outcome
    // is known and no consent update runs.
    prefs.setInt(AdLogicManager::kCacheRate, 30);
    prefs.setInt(AdLogicManager::kCacheVal, 0);
    remote.values["app_opts"] = "show_cmp=30";
    announce();
    EXPECT_EQ(consent.updates, 0);
    EXPECT_EQ(prefs.getInt(AdLogicManager::kCacheRate, 0), 30);
    remote.values["app_opts"] = "show_cmp=50";
    // The result of a new draw is random, so only the stored rate is checked: it moves from 30 to
    // 50.
    AdLogicManager::Instance()->IsShowCMP();
    EXPECT_EQ(prefs.getInt(AdLogicManager::kCacheRate, 0), 50); // a new rate draws again
}

// A failed update starts the network without a form, and so does a player who needs none. Only a
// form that was shown and refused keeps it from starting.
TEST_F(AdStartUpTest, ConsentPathsThatStartTheNetworkAndTheOneThatDoesNot) {
    struct Case {
        const char* name;
        bool required;
        bool updateFails;
        bool allowsAds;
        bool starts;
        int forms;
    };
    const Case cases[] = {
        {"not required", false, false, true, true, 0},
        {"update error still starts", true, true, true, true, 0},
        {"form accepted", true, false, true, true, 1},
        {"form refused", true, false, false, false, 1},
    };
    for (const auto& c : cases) {
        // Assigning in place resets the counters and answers while AdLogicManager::consent keeps
        // pointing at the same object.
        consent = FakeConsent{};
        consent.required = c.required;
        consent.allowsAds = c.allowsAds;
        if (c.updateFails) consent.updateResult = platform::ServiceResult::failure("offline", 7);
        // At a rate of 100 the draw cannot miss, so each case reaches the consent library.
        remote.values["app_opts"] = "show_cmp=100";
        // A second InitAds in the same run starts nothing, so each case needs a cleared one.
        sdk.ClearRun();
        announce();
        EXPECT_EQ(networkStarted(), c.starts) << c.name;
        EXPECT_EQ(consent.forms, c.forms) << c.name;
    }
}

TEST_F(AdStartUpTest, BiddingStartReportsEachPartnerAdapter) {
    // Process-wide and set before the configuration starts; AdRemoteFixture puts it back to false.
    VelmorSDK::AdConfig::hasAdmobBidding = true;
    sdk.InitAds({});
    frame();
    // The shared fake reports no partners, so this one answers with one ready and one not ready.
    struct Partners final : platform::AdNetwork {
        void start(std::function<void(std::map<std::string, bool>)> done) override {
            done({{"a", true}, {"b", false}});
        }
        void setListener(std::function<void(const Notice&)>) override {}
        void loadBanner(const std::string&, BannerPosition, const Request&) override {}
        void showBanner(bool) override {}
        void load(Format, const std::string&, const Request&) override {}
        bool ready(Format, const std::string&) const override { return false; }
        void show(Format, const std::string&) override {}
        void dispose(Format, const std::string&) override {}
    } partners;
    VelmorSDK::AdNetworks::mediation = &partners;
    // Drops what start-up sent, so the counts below belong to InitAdRequest alone.
    sink.calls.clear();
    AdLogicManager::Instance()->InitAdRequest();
    EXPECT_TRUE(VelmorSDK::AdConfig::admobBiddingReady);
    // Each partner gives one event, with its state in the middle and its name at the end.
    EXPECT_EQ(count("ADAdmobBidding:Ready:a"), 1);
    EXPECT_EQ(count("ADAdmobBidding:NotReady:b"), 1);
}

TEST_F(AdStartUpTest, FirstStartStoresAConsentRecordThatAgrees) {
    VelmorSDK::DataGDPRConfirm record;
    record.awake();
    // Reads the store and not the object, which proves that waking saved the record.
    auto stored = VelmorSDK::GameSaveData::Instance()->Load<VelmorSDK::GDPRConfirm>("GDPRConfirm");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->agree && stored->firstShow);
}

TEST_F(AdStartUpTest, AdEventsBecomeAnalyticsByTable) {
    SDKControl control;
    // Never initialised; the handlers are called directly and need it only for its key, "fb2",
    // which ends two of the names below.
    VelmorSDK::AdFacebook2 fb2;
    sink.calls.clear();
    control.OnAdSdkEventFire(&fb2, AdBase::rewardvideo_opened);
    control.OnAdSdkEventFire(&fb2, AdBase::rewardvideo_finished);
    control.OnAdSdkEventFire(&fb2, AdBase::ad_closed);
    control.OnAdView(&fb2, AdBase::ad_will_open);
    std::vector<std::string> names;
    for (const auto& c : sink.calls)
        names.push_back(c.name);
    // Four calls give six names: opening, finishing and viewing send two each, and ad_closed sends
    // none.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_opened", "ADRewardVideo:Open:fb2", "ad_finished",
                                               "ADRewardVideo:Finish:fb2", "af_fb_ad_view", "fa_ad_view"}));
}

// The ad events name why the shop asked for the video, and the progression event with a score takes
// the start-up's level id, sending nothing while it has none.
TEST_F(AdStartUpTest, AdEventsCarryTheShopsSituationAndProgressionTheStartUpsLevel) {
    UIControl control;
    UIShop shop;
    shop.ShowUIReason("GameFreeGift2");
    control.uIShop = &shop;
    // The ad events find the shop through this pointer, so control and shop must be linked before
    // the first event.
    UIControl::selfInstance = &control;
    SDKControl sdkControl;
    SDKControl::instance = &sdkControl;
    VelmorSDK::AdFacebook2 fb2;
    sink.calls.clear();
    sdkControl.OnAdSdkEventFire(&fb2, AdBase::rewardvideo_opened);
    const analytics::Call* opened = find("ad_opened");
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(std::get<std::string>(param(*opened, "ad_situation")), "GameFreeGift2");

    sink.calls.clear();
    // The level id is still empty, so the event is dropped and not sent with a blank level.
    VelmorGame::GAEvent::Instance()->SendProgression(2, 40);
    EXPECT_EQ(find("progression"), nullptr);
    sdkControl.currentLevelId = "37";
    VelmorGame::GAEvent::Instance()->SendProgression(2, 40);
    const analytics::Call* progression = find("progression");
    ASSERT_NE(progression, nullptr);
    // The id "37" is filled up to five digits behind an L.
    EXPECT_EQ(std::get<std::string>(param(*progression, "level")), "L00037");
    EXPECT_EQ(std::get<long long>(param(*progression, "score")), 40);
    // Both pointers refer to locals of this test and must be cleared before those are destroyed.
    SDKControl::instance = nullptr;
    UIControl::selfInstance = nullptr;
}

// "admob" and "admobbid" exclude each other: the first is made only without bidding, the second
// only with it. "own" and "u3d" have no adapter and give null.
TEST_F(AdStartUpTest, AdaptersAreMadeByKeyAndBiddingMode) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"admob", false, true},     {"admob", true, false},  {"admobbid", true, true},
        {"admobbid", false, false}, {"admob2", false, true}, {"fb", true, true},
        {"fb2", false, true},       {"own", false, false},   {"u3d", false, false},
    };
    for (const auto& [key, bidding, made] : cases) {
        auto ad = VelmorSDK::MakeNetworkAdapter(key, bidding);
        EXPECT_EQ(ad != nullptr, made) << key << bidding;
        if (ad) {
            // The key must survive unchanged, because AdSdkTest::adapter() finds adapters by this
            // text.
            EXPECT_EQ(ad->ToString(), key);
        }
    }
}

namespace {
class InterstitialTest : public AdSdkTest {
protected:
    InterstitalController controller;
    void SetUp() override {
        AdSdkTest::SetUp();
        // A static flag, so an earlier test could leave it set.
        InterstitalController::isFinished = false;
    }
    void tick(float dt = 1.0f / 60) {
        // The facade goes first, so the controller's update already sees what the facade did in
        // this frame.
        frame(dt);
        controller.update(dt);
    }
    void ticks(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            tick(dt);
    }
};
} // namespace

TEST_F(InterstitialTest, RefusedRequestsEndInTheSameFrameAndTheThirdAsks) {
    // With times=3 the first two requests fail the count test and end at once; only the third goes
    // on to wait for an ad.
    remote.values["full_opts_extra"] = "times=3";
    remote.values["full_opts"] = "admob_f=0;fb_f=0"; // nothing can be chosen
    start();
    controller.Init();
    int called = 0;
    for (int request = 1; request <= 2; ++request) {
        controller.WaitForInterstitial([&] { ++called; });
        EXPECT_EQ(called, request) << "a refused request ends in its own frame";
        ticks(2);
    }
    EXPECT_EQ(count("ad_opened_new"), 0);
    controller.WaitForInterstitial([&] { ++called; });
    EXPECT_EQ(called, 2);
    EXPECT_EQ(count("ad_opened_new"), 1);
    // 50 frames are about 0.83 s, short of the 1 s; 20 more make about 1.17 s, so the request goes
    // out in between.
    ticks(50); // under the loading time of 1 s
    EXPECT_EQ(called, 2);
    ticks(20); // the facade finds nothing and cancels
    EXPECT_EQ(called, 3);
    // Nearly 7 s more, longer than the safety timer needs, to show that an ended wait does not
    // call back a second time.
    ticks(400);
    EXPECT_EQ(called, 3);
}

TEST_F(InterstitialTest, ShownAdEndsTheWaitWhenItCloses) {
    remote.values["ad_provider"] = "admob=1";
    remote.values["app_opts"] = "ad_loading=0";
    start();
    controller.Init();
    int called = 0;
    controller.WaitForInterstitial([&] { ++called; });
    tick();
    ASSERT_EQ(mediation.shown.size(), 1u); // asked at once, shown on the next frame
    // Half a second with the ad open: showing it must not end the wait, only its closing may.
    ticks(30);
    EXPECT_EQ(called, 0);
    mediation.notify(platform::AdNetwork::Event::Closed, platform::AdNetwork::Format::Interstitial, "af");
    ticks(10);
    EXPECT_EQ(called, 1);
}

// The wait still holds after 240 frames, or 4 s, and has ended after 360, or 6 s, although no
// Closed was ever reported.
TEST_F(InterstitialTest, SafetyTimerEndsAWaitWhoseAdNeverCloses) {
    remote.values["ad_provider"] = "admob=1";
    start();
    controller.Init();
    int called = 0;
    controller.WaitForInterstitial([&] { ++called; });
    ticks(60 * 4);
    EXPECT_EQ(called, 0);
    ticks(60 * 2);
    EXPECT_EQ(called, 1);
}

TEST_F(InterstitialTest, ResumeEndsTheWait) {
    remote.values["ad_provider"] = "admob=1";
    start();
    controller.Init();
    int called = 0;
    controller.WaitForInterstitial([&] { ++called; });
    controller.onPause(true);
    ticks(5);
    EXPECT_EQ(called, 0);
    controller.onPause(false);
    // 15 frames in all are a quarter of a second, less than the loading time of 1 s, so neither an
    // ad nor a timer can have ended the wait; the resume did.
    ticks(10);
    EXPECT_EQ(called, 1);
}
