/*
 * Runs the ad SDK from fetched remote values to ads on screen. A test sets its remote values
 * first, then builds the assembly, then runs frames, because fetches and loads finish only as
 * frames go by. What the SDK shows appears as nodes under adsCanvas, where the tests look it up
 * and press it. AdSdk, InterstitalController and GameUser are shared by the whole process, so the
 * fixture resets them before each test.
 */
#include "../foundation/bound_scene.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "foundation/app/ui_control.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "platform/device.h"
#include "platform/local/ads_network.h"
#include "platform/main_queue.h"
#include "platform/preferences.h"
#include "platform/services/local_remote_config.h"
#include "platform/temp_folder.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/ads_assembly.h"
#include "services/ads/gdpr_confirm.h"
#include "services/ads/interstital_controller.h"
#include "services/ads/remote_config_provider.h"
#include "services/ads/sdk_control.h"
#include "services/ads/self_ad.h"
#include "services/dev/dev_toolkit.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {
// The ad SDK assembled over a real device with the shipped remote values, in a scene driven frame by
// frame and pressed through the engine's input. Its managers are placed in that scene, as in the game.
class AdsAssemblyTest : public ::testing::Test {
protected:
    static constexpr glm::ivec2 screen{540, 960};
    TempFolder folder;
    std::unique_ptr<platform::Device> device;
    BoundScene scene;
    engine::Input input{scene};
    std::unique_ptr<AdsAssembly> ads;

    void SetUp() override {
        platform::MainQueue::clear();
        // Three steps up from this source file lead past services and tests to the root folder,
        // whose data folder is copied, so the device works on a copy in the temp folder.
        const fs::path committed = fs::path{__FILE__}.parent_path().parent_path().parent_path() / "data";
        fs::copy(committed, folder / "resources", fs::copy_options::recursive);
        platform::DeviceOptions options;
        options.dataDir = (folder / "data").string();
        options.resourceCandidates = {folder / "resources"};
        options.seed = 3;
        device = std::make_unique<platform::Device>(options);
        foundation::LocalStore::bind(&device->preferences());
        GameUser::ResetForTests();
        // A manager may outlive a test; an earlier one may have counted interstitials.
        VelmorSDK::AdSdk::Instance()->ClearRun();
        InterstitalController::Instance()->ClearRun();
        scene.addSystem(input);
        input.setScreen(screen);
    }
    // Fixture members outlive TearDown, so the assembly goes while its scene and device still
    // exist. The queue is cleared after that, so work left in it cannot run in the next test, and
    // LocalStore lets go of the preferences before the device is destroyed.
    void TearDown() override {
        VelmorSDK::AdSdk::Instance()->ClearRun();
        ads.reset();
        platform::MainQueue::clear();
        foundation::LocalStore::bind(nullptr);
        GameUser::ResetForTests();
    }
    // Creates adsCanvas, so find() and press() have nothing to work on before it. The canvas gets
    // the same size as the input, so both agree on where a button lies.
    void assemble() {
        AdsAssembly::Options o;
        o.packageId = "test.package";
        o.launchDesktop = false;
        ads = std::make_unique<AdsAssembly>(scene, *device, o);
        scene.root().find("adsCanvas")->get<engine::Canvas>()->resize(screen);
    }
    // One turn of the game loop. Finished device work is delivered first, so the scene step of the
    // same frame can already act on it.
    void frame() {
        device->runCompletions();
        scene.step(1.0f / 60);
        device->endOfFrame();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // Gives null when no such node exists, which is how the tests see that an ad or dialog is
    // gone. An inactive node is still found.
    engine::Node* find(const std::string& path) { return scene.root().find("adsCanvas/" + path); }
    // Clicks the centre of the node, down and up together, and runs one frame so that the click
    // takes effect. ASSERT_NE leaves only this helper, so after a missing node the calling test
    // still goes on.
    void press(const std::string& path) {
        engine::Node* node = find(path);
        ASSERT_NE(node, nullptr) << path;
        const glm::vec2 at = engine::Canvas::of(*node)->screenCenterOf(*node);
        input.pointerDown(at);
        input.pointerUp(at);
        frame();
    }
    void answerConsent(const std::string& button, bool agree);
};
} // namespace

// The shipped pace is eight: requests 1 to 7 call back without an ad, so ended reads 7. Request 8
// raises the loading cover, then the ad, and once the ad is closed ended reads 8 and the cover is
// down.
TEST_F(AdsAssemblyTest, ShippedValuesPaceInterstitialsAtEveryEighthRequest) {
    assemble();
    frames(60);
    ASSERT_EQ(VelmorSDK::AdSdk::Instance()->adList.size(), 1u) << "the shipped values start one network";
    int ended = 0;
    for (int request = 1; request <= 7; ++request) {
        InterstitalController::Instance()->WaitForInterstitial([&] { ++ended; });
        frames(3);
        EXPECT_EQ(find("LocalInterstitial"), nullptr) << request;
    }
    EXPECT_EQ(ended, 7);
    InterstitalController::Instance()->WaitForInterstitial([&] { ++ended; });
    ASSERT_TRUE(find("SDKControl/UILoadingAds")->activeSelf()) << "the loading cover is up";
    // 75 frames of 1/60 second make 1.25 seconds of game time.
    frames(75); // the loading time, then the show
    ASSERT_NE(find("LocalInterstitial"), nullptr);
    press("LocalInterstitial/Card/btnClose");
    frames(5);
    EXPECT_EQ(ended, 8);
    EXPECT_EQ(find("LocalInterstitial"), nullptr);
    EXPECT_FALSE(find("SDKControl/UILoadingAds")->activeSelf());
}

// Failing is switched on after assemble(), as the mediation does not exist earlier, but before the
// first frame runs. Each request then gets 360 frames, six seconds, to give up on its ad. One
// callback for each is required, so ended must be exactly 3, neither fewer nor more.
TEST_F(AdsAssemblyTest, EveryLoadFailingNeverBlocksPlay) {
    device->adRemoteConfig().source().set("full_opts_extra", "times=1;video_cap=3");
    device->adRemoteConfig().source().set("ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1");
    assemble();
    ads->mediation().delivery().setFailing(true);
    frames(60);
    int ended = 0;
    for (int request = 0; request < 3; ++request) {
        InterstitalController::Instance()->WaitForInterstitial([&] { ++ended; });
        frames(6 * 60);
    }
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(VelmorSDK::AdSdk::Instance()->IsVideoReady());
    EXPECT_EQ(find("LocalBanner"), nullptr);
}

// The consent form at full rate holds the networks back until it is answered; the answer is kept in
// the consent record and reaches the network as its consent flag.
void AdsAssemblyTest::answerConsent(const std::string& button, bool agree) {
    device->adRemoteConfig().source().set("app_opts", "show_cmp=100;ad_loading=1");
    assemble();
    frames(30);
    ASSERT_NE(find("UIGDPRConfirmDialog"), nullptr);
    EXPECT_TRUE(VelmorSDK::AdSdk::Instance()->adList.empty());
    EXPECT_FALSE(VelmorSDK::DataGDPRConfirm::Instance()->GetGDPRFirstShow());
    press("UIGDPRConfirmDialog/panel/" + button);
    frames(30);
    EXPECT_EQ(find("UIGDPRConfirmDialog"), nullptr);
    // Stops the helper on an empty list, before adList[0] is read below.
    ASSERT_EQ(VelmorSDK::AdSdk::Instance()->adList.size(), 1u);
    EXPECT_EQ(VelmorSDK::AdSdk::Instance()->adList[0]->gdprAgreeState, agree);
    EXPECT_EQ(VelmorSDK::DataGDPRConfirm::Instance()->GetGDPRAgreeState(), agree);
}

TEST_F(AdsAssemblyTest, ConsentAgreedStartsPersonalisedAds) {
    answerConsent("mAgreeBtn", true);
}

TEST_F(AdsAssemblyTest, ConsentRefusedStillStartsAdsButNotPersonalisedOnes) {
    answerConsent("mDisagreeBtn", false);
}

// Removing ads switches the banner node off but does not destroy it, so find() still returns it.
// No hide call is made: the flag alone takes effect within two frames, and OnResume must not bring
// the banner back.
TEST_F(AdsAssemblyTest, BannerShowsOnRequestAndGoesWhenAdsAreRemoved) {
    device->adRemoteConfig().source().set("ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1");
    assemble();
    frames(60);
    VelmorSDK::AdSdk::Instance()->ShowBanner();
    ASSERT_NE(find("LocalBanner"), nullptr);
    EXPECT_TRUE(find("LocalBanner")->activeSelf());
    GameUser::Instance().removeAD = true;
    frames(2);
    EXPECT_FALSE(find("LocalBanner")->activeSelf());
    VelmorSDK::AdSdk::Instance()->OnResume();
    EXPECT_FALSE(find("LocalBanner")->activeSelf());
}

// The controller asks for an interstitial and the banner until ads are removed; with them removed its
// caller goes on at once.
TEST_F(AdsAssemblyTest, NoInterstitialOrBannerOnceAdsAreRemoved) {
    device->adRemoteConfig().source().set("ad_opts", "banner_on=1;full_on=1;rewardedvideo_on=1");
    assemble();
    frames(60);
    auto& controlNode = scene.create("UIControl");
    controlNode.setActive(false); // its start-up stays asleep
    UIControl& control = controlNode.add<UIControl>();
    InterstitalController& interstitials = *InterstitalController::Instance();
    // The controller's request count shows whether ShowAds reached it: one more after the first
    // call, unchanged after the second, which skips the controller but still has to call back.
    const int asked = interstitials.times;
    bool called = false;
    control.ShowAds([&] { called = true; });
    control.ShowBanner();
    frames(30);
    EXPECT_EQ(interstitials.times, asked + 1);
    EXPECT_TRUE(called);
    ASSERT_NE(find("LocalBanner"), nullptr);
    EXPECT_TRUE(find("LocalBanner")->activeSelf());
    GameUser::Instance().removeAD = true;
    frames(2);
    called = false;
    // No frame runs between this call and the check, so the callback must come from inside
    // ShowAds.
    control.ShowAds([&] { called = true; });
    control.ShowBanner();
    EXPECT_TRUE(called) << "the caller must not wait for an ad that will never come";
    EXPECT_EQ(interstitials.times, asked + 1);
    EXPECT_FALSE(find("LocalBanner")->activeSelf());
}

// Writes the options out because assemble() does not set devTools. Commit stores the ticked box
// and the typed hash in the device's preferences and closes the panel, while the untouched bidding
// switch still reads 0.
TEST_F(AdsAssemblyTest, DeveloperSwitchesAreSavedForTheNextStart) {
    AdsAssembly::Options o;
    o.launchDesktop = false;
    o.devTools = true;
    ads = std::make_unique<AdsAssembly>(scene, *device, o);
    scene.root().find("adsCanvas")->get<engine::Canvas>()->resize(screen);
    frames(2);
    engine::Node* kitNode = find("DevToolkit");
    ASSERT_NE(kitNode, nullptr);
    auto* kit = kitNode->get<DevToolkit>();
    press("DevToolkit/panel/tgForTest/Box");
    kit->inputHash->setText("hash-1");
    press("DevToolkit/panel/btnCommit");
    EXPECT_EQ(device->preferences().getInt(SDKControl::kTestAd, 0), 1);
    EXPECT_EQ(device->preferences().getInt(SDKControl::kTestBidding, 0), 0);
    EXPECT_EQ(device->preferences().getString(SDKControl::kTestDeviceHash, ""), "hash-1");
    EXPECT_FALSE(kitNode->activeSelf());
    auto* fps = find("ShowFPS")->get<ShowFPS>();
    // The counter must follow the stepped time, 40 steps of 1/60 second, and not how fast the test
    // itself runs.
    frames(40);
    EXPECT_NEAR(fps->f_Fps, 60.0f, 1.0f);
}

// The first game makes one request, so a count carried over would show up in the second. The
// device and its remote values live on across ads.reset(), so both games start from the same
// configuration, yet adList must hold one adapter, not two.
TEST_F(AdsAssemblyTest, ASecondGameInTheProcessStartsAFreshRun) {
    device->adRemoteConfig().source().set("full_opts_extra", "times=2;video_cap=3");
    assemble();
    frames(60);
    InterstitalController::Instance()->WaitForInterstitial({});
    frames(10);
    ads.reset();
    assemble();
    frames(60);
    EXPECT_EQ(VelmorSDK::AdSdk::Instance()->adList.size(), 1u) << "the first game's adapters are gone";
    EXPECT_EQ(InterstitalController::Instance()->times, 0);
    EXPECT_TRUE(VelmorSDK::AdSdk::Instance()->IsVideoReady()) << "the new network serves";
}

// The string is split at semicolons into entries and at the equals sign into key and value. Commas
// stay in the value, so error_word reads 3,4,5,6. The early callback is held and called once; the
// late one runs inside WhenConfigReady, with no frame in between.
TEST_F(AdsAssemblyTest, TheControllerReadsTheGameOptionsOnceTheConfigurationIsAnnounced) {
    device->adRemoteConfig().source().set("in_game_opts", "init_gift=1,2;error_word=3,4,5,6");
    assemble();
    std::vector<UIControl::GameOpts> read;
    const auto record = [&read](const UIControl::GameOpts& opts) { read.push_back(opts); };
    AdsAssembly::WhenConfigReady(record); // asked before the fetch: waits for the announcement
    EXPECT_TRUE(read.empty());
    frames(60);
    const UIControl::GameOpts opts{{"init_gift", "1,2"}, {"error_word", "3,4,5,6"}};
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0], opts);
    AdsAssembly::WhenConfigReady(record); // asked after it: answered at once
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1], opts);
}

// Self-promotion names this app in the referrers of its store links, and looks for its files on the
// configuration host when the remote values give no addresses; the fallback table lives on the same
// host, which the setting names bare, as the event analytics read it too.
TEST_F(AdsAssemblyTest, SelfPromotionNamesThisAppAndFallsBackToTheConfigurationHost) {
    AdsAssembly::Options o;
    o.packageId = "test.package";
    o.configHost = "config.test";
    o.launchDesktop = false;
    ads = std::make_unique<AdsAssembly>(scene, *device, o);
    EXPECT_EQ(VelmorSDK::SelfAd::conf_url(), "http://config.test/remote_config/conf/normal.conf");
    EXPECT_EQ(VelmorSDK::RemoteConfigProvider::cdnUrl,
              "http://config.test/velmor/service_remote_config/test.package.csv");
    // The referrer is a query string inside a query string, so its own signs are percent-encoded
    // to keep it one parameter: = becomes %3D, & becomes %26 and the comma %2C. The campaign joins
    // the asset name and the placement asked for.
    VelmorSDK::SelfAdUnitData app;
    app.url = "market://details?id=app.garden";
    app.priority = 1;
    app.assetsPortrait.push_back({"poster.png", "/cache/poster", 1, true});
    const auto unit = app.GetAdAsset("interstitial");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->url, "market://details?id=app.garden&referrer="
                         "utm_source%3Dtest.package%26utm_campaign%3Dposter.png%2Cinterstitial");
    ads.reset();
    EXPECT_TRUE(VelmorSDK::SelfAd::ownPackageId.empty()) << "a later game in the process starts afresh";
}
