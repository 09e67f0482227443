/*
 * Runs SelfAd against a loopback server and checks what it accepts from a configuration, what it
 * draws, and how the picture reaches the screen through SelfAdWrapper and the AdSdk facade. Most
 * tests use the fixture's own SelfAd, filled by load, while the facade test uses the shared
 * instance and has to empty it again. Downloads finish in settle, and the dialog opens only when
 * the main queue is run, so the tests call these two steps explicitly before they look at results.
 */
#include "../foundation/loopback_server.h"
#include "downloads.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/sdk/asset_downloader.h"
#include "platform/main_queue.h"
#include "platform/net/http.h"
#include "services/ads/ad_sdk.h"
#include "services/ads/self_ad.h"
#include "services/ads/self_ad_wrapper.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using VelmorSDK::SelfAd;

namespace {
// Self-promotion fetched from a loopback server holding invented apps.
class SelfAdTest : public ::testing::Test {
protected:
    LoopbackServer server;
    platform::HttpClient client;
    fs::path dir = fs::temp_directory_path() / ("lw_selfad_" + std::to_string(::getpid()));
    SelfAd selfAd;

    void SetUp() override {
        fs::remove_all(dir);
        VelmorSDK::AssetDownloader::persistentDataPath = dir.string();
        VelmorSDK::AssetDownloader::http = &client;
        SelfAd::ownPackageId = "test.own";
        // Only these three files exist on the server. The configuration below also names
        // missing.png, whose download therefore fails.
        server.reply("/icon/star.png", "icon-bytes");
        server.reply("/pic/tall.png", "picture-bytes");
        server.reply("/pic/wide.png", "picture-bytes");
    }
    void TearDown() override {
        settle();
        VelmorSDK::AssetDownloader::http = nullptr;
        // Drops callbacks still queued, which could otherwise run in a later test and touch
        // objects of this one.
        platform::MainQueue::clear();
        fs::remove_all(dir);
    }
    void settle() { settleDownloads(); }
    void load(const std::string& conf) {
        server.reply("/conf/normal.conf", conf);
        selfAd.Init(server.url("/conf/normal.conf"), server.url("/icon/"), server.url("/pic/"));
        settle();
    }
};

// The icon entry packs file name, priority and app id into one string, and a picture entry may
// carry a number after its name. app.gone has the higher priority but a picture the server lacks.
const char* kConf = R"({"show": "true",
  "icon": ["star.png,2,app.puzzle"],
  "app": [{"portrait_pic": ["tall.png,3"], "lanscape_pic": ["wide.png"], "url": "market://details?id=app.puzzle",
           "priority": 1, "id": "app.puzzle", "title": "Puzzle Garden", "desc": "", "reward": 50},
          {"portrait_pic": ["missing.png"], "url": "https://example.org/x?a=1", "priority": 5, "id": "app.gone"}]})";
} // namespace

TEST_F(SelfAdTest, DownloadedAppIsDrawnWithAnEscapedReferrer) {
    load(kConf);
    ASSERT_TRUE(selfAd.IsShowAd());
    // With priority 5 against 1, app.gone should turn up within ten draws if it took part at all.
    for (int i = 0; i < 10; ++i) {
        auto unit = selfAd.GetAvaiableAd("interstitial", true);
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->assetName, "tall.png"); // the app whose picture never arrived is never drawn
        // The referrer is percent-encoded so that its own = and & do not split the outer link.
        // Decoded it reads utm_source=test.own&utm_campaign=tall.png,interstitial.
        EXPECT_EQ(unit->url, "market://details?id=app.puzzle&referrer=utm_source%3Dtest.own%26utm_campaign%3D"
                             "tall.png%2Cinterstitial");
        EXPECT_TRUE(fs::exists(unit->texture));
        EXPECT_EQ(fs::path(unit->texture).parent_path(), dir) << "lands in the cache folder";
    }
    const auto* icon = selfAd.GetRandomIcon("", true);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->priority, 2);
    EXPECT_EQ(icon->id, "app.puzzle");
}

TEST_F(SelfAdTest, MalformedConfigurationsAreLoggedAndLeavePromotionOff) {
    // In order: no text, text that is not JSON, an array at the top level, a show flag in the
    // wrong case, and an icon whose priority is not a number.
    const char* cases[] = {
        "",
        "not json",
        "[1,2]",
        R"({"show": "True", "icon": ["star.png"], "app": [{"portrait_pic": ["tall.png"], "priority": 1}]})",
        R"({"show": "true", "icon": ["star.png,heavy"], "app": [{"portrait_pic": ["tall.png"], "priority": 1}]})",
    };
    for (const char* conf : cases) {
        // A new object for each case, so nothing kept from an earlier configuration can decide the
        // result.
        SelfAd fresh;
        server.reply("/conf/normal.conf", conf);
        fresh.Init(server.url("/conf/normal.conf"), server.url("/icon/"), server.url("/pic/"));
        settle();
        EXPECT_FALSE(fresh.IsShowAd()) << conf;
    }
}

TEST_F(SelfAdTest, RemoteFileNamesThatLeaveTheirFolderAreRefused) {
    load(R"({"show": "true", "icon": ["../../etc/passwd,1", "star.png"],
             "app": [{"portrait_pic": ["..\\x.png", "a/b.png", "tall.png"], "priority": 1, "url": "https://e.org/?"}]})");
    // One bad name costs only its own entry: star.png survives beside the refused icon, and
    // tall.png beside two refused pictures, one with a backslash and one with a slash.
    ASSERT_EQ(selfAd.selfAdIconList.size(), 1u);
    ASSERT_EQ(selfAd.selfAdUnitList.size(), 1u);
    EXPECT_EQ(selfAd.selfAdUnitList[0].assetsPortrait.size(), 1u);
    for (const char* name : {"..", ".", "", "a b", "x%2f", "ok.png"})
        EXPECT_EQ(SelfAd::IsPlainFileName(name), std::string{name} == "ok.png") << name;
}

TEST_F(SelfAdTest, NoHostMeansNoRequest) {
    // With the base address and all three arguments empty there is nothing to build a request
    // from, so Init must leave the configuration address empty too.
    SelfAd::configUrl.clear();
    selfAd.Init("", "", "");
    settle();
    EXPECT_TRUE(selfAd.mConfUrl.empty());
    EXPECT_EQ(server.requests("/remote_config/conf/normal.conf"), 0);
}

// The dialog opens once its picture has loaded on a later frame; a picture that is not there leaves
// the well empty and the dialog opens all the same.
TEST_F(SelfAdTest, PromotionDialogOpensForALoadedAppAndReportsOneCloseEach) {
    load(kConf);
    engine::Scene scene;
    auto& host = scene.create("host");
    VelmorSDK::SelfAdWrapper own;
    std::vector<VelmorSDK::AdBase::AdEvent> heard;
    own.Init(host.handle(), nullptr, true,
             [&](VelmorSDK::AdBase*, VelmorSDK::AdBase::AdEvent e) { heard.push_back(e); });
    // The wrapper draws from the fixture's SelfAd, which load has already filled.
    own.selfAd = &selfAd;
    ASSERT_TRUE(own.IsInterstitalLoaded());
    auto drawn = selfAd.GetAvaiableAd("interstitial", true);
    ASSERT_TRUE(drawn);
    // A copy that differs only in its texture path, which names a file that does not exist. It
    // stands for a picture lost after the draw.
    auto lost = *drawn;
    lost.texture = (dir / "never-downloaded").string();
    const std::pair<VelmorSDK::SelfAdUnit, std::string> shows[] = {{*drawn, drawn->texture}, {lost, ""}};
    for (const auto& [unit, picture] : shows) {
        own.ShowInterstitial(unit);
        engine::Node* window = host.find("UIAdsWindow");
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->activeSelf()) << "not before the picture's load";
        // Delivers the result of the picture load. Until then the window exists in the scene but
        // stays inactive.
        platform::MainQueue::runPending();
        EXPECT_TRUE(window->activeSelf());
        EXPECT_TRUE(own.uiInterstitial->uiCloseBtn->node().activeSelf());
        EXPECT_EQ(own.uiInterstitial->uiAdPicture->sprite(), picture);
        own.uiInterstitial->Close();
        scene.step(1.0f / 60); // the closed dialog is gone at the end of the frame
        EXPECT_EQ(host.find("UIAdsWindow"), nullptr);
    }
    // Comparing the whole list also catches a second close event or a wrong order, which checking
    // for single events would miss.
    EXPECT_EQ(heard, (std::vector<VelmorSDK::AdBase::AdEvent>{
                         VelmorSDK::AdBase::ad_will_open, VelmorSDK::AdBase::ad_closed,
                         VelmorSDK::AdBase::ad_will_open, VelmorSDK::AdBase::ad_closed}));
}

// The facade shows a picture drawn for an icon through its "own" adapter; the link names the icon.
TEST_F(SelfAdTest, FacadeShowsTheIconsAppThroughTheOwnAdapter) {
    // This object outlives the test, so its lists and its inited flag are reset at the end.
    SelfAd& shared = *SelfAd::Instance();
    server.reply("/conf/normal.conf", kConf);
    shared.Init(server.url("/conf/normal.conf"), server.url("/icon/"), server.url("/pic/"));
    settle();
    engine::Scene scene;
    auto& host = scene.create("host");
    auto& sdk = *VelmorSDK::AdSdk::Instance();
    sdk.ClearRun();
    auto own = std::make_unique<VelmorSDK::SelfAdWrapper>();
    own->canvasGo = host.handle();
    own->selfAd = &shared;
    // Ownership moves into the facade on the next line, so a plain pointer is kept to look at the
    // dialog later.
    auto* wrapper = own.get();
    sdk.SetAdList(std::move(own));
    const auto* icon = shared.GetRandomIcon("app.puzzle", true);
    ASSERT_NE(icon, nullptr);
    sdk.ShowSelfAd(*icon, true);
    platform::MainQueue::runPending();
    ASSERT_NE(wrapper->uiInterstitial, nullptr);
    EXPECT_TRUE(wrapper->uiInterstitial->GetDialogActiveSelf());
    ASSERT_TRUE(wrapper->uiInterstitial->adUnit);
    // Decoded, the link ends in tall.png,star.png: the picture first, then the icon's file name
    // where the other tests see the word interstitial.
    EXPECT_TRUE(wrapper->uiInterstitial->adUnit->url.ends_with("tall.png%2Cstar.png"))
        << wrapper->uiInterstitial->adUnit->url;
    // Ends the facade's run while the local scene still exists, since the adapter holds a handle
    // to a node in it.
    sdk.ClearRun();
    shared.selfAdIconList.clear();
    shared.selfAdUnitList.clear();
    shared.inited = false;
}
