/*
 * Drives a SelfAdPlacement with configurations from a loopback host and checks which pictures it
 * hands out, which units it drops and when it announces that it is ready. The fixture points the
 * static downloader and SelfAd settings at the test server. A test then either calls load, which
 * serves a configuration and switches the feature on through a remote value, or starts the facade
 * with the feature off. Downloads run beside the test, so results are read only after settle.
 */
#include "../foundation/loopback_server.h"
#include "ad_fakes.h"
#include "downloads.h"
#include "foundation/sdk/asset_downloader.h"
#include "platform/net/http.h"
#include "services/ads/ad_reward_board.h"
#include "services/ads/self_ad_placement.h"

#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using VelmorSDK::SelfAdPlacement;

namespace {

// Placements configured through the facade's remote values and served by a loopback host.
class PlacementTest : public AdSdkTest {
protected:
    LoopbackServer server;
    platform::HttpClient client;
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("lw_placement_" + std::to_string(::getpid()));
    SelfAdPlacement placement;
    int ready = 0;
    // Needed to take the listener off the bus again, since its lambda holds this fixture's
    // address.
    foundation::MessageBus::ListenerId readyId = 0;

    void SetUp() override {
        AdSdkTest::SetUp();
        fs::remove_all(dir);
        VelmorSDK::AssetDownloader::persistentDataPath = dir.string();
        VelmorSDK::AssetDownloader::http = &client;
        VelmorSDK::SelfAd::ownPackageId = "test.own";
        VelmorSDK::SelfAd::configUrl = server.url("");
        readyId =
            VelmorGame::PubSub::bus().AddListener<>(SelfAdPlacement::AD_PLACEMENT_READY, [this] { ++ready; });
        for (const char* file :
             {"/velmor/app.a/card.png", "/velmor/app.a/tall.png", "/velmor/app.b/card.png"})
            server.reply(file, "picture");
    }
    void TearDown() override {
        // Downloads have to end first, because they go through the client and write into the
        // folder that the next lines take away.
        settle();
        VelmorGame::PubSub::bus().RemoveListener<>(SelfAdPlacement::AD_PLACEMENT_READY, readyId);
        VelmorSDK::SelfAd::configUrl.clear();
        VelmorSDK::AssetDownloader::http = nullptr;
        fs::remove_all(dir);
        AdSdkTest::TearDown();
        VelmorSDK::AdRewardBoard::GatherInstalled(); // forgets this test's installed apps
    }
    void settle() { settleDownloads(); }
    // The reply and the remote value must both stand before Init, which reads the options and
    // fetches the configuration.
    void load(const std::string& conf) {
        server.reply("/velmor/conf/placement.conf", conf);
        remote.values["own_n_opts"] = "exe=1;card_index=2;item_step=;conf=";
        start();
        placement.Init();
        settle();
    }
};

const char* kConf = R"({"show": "true", "adunits": [
  {"id": "app.a", "url": "market://details?id=app.a", "priority": 1, "title": "Garden",
   "pics": {"550x300": ["card.png"], "720x1280": ["tall.png"]}},
  {"id": "test.own", "url": "market://details?id=test.own", "priority": 9, "pics": {"550x300": ["card.png"]}},
  {"id": "app.b", "url": "market://details?id=app.b", "priority": 0, "pics": {"550x300": ["card.png"]}}]})";

} // namespace

TEST_F(PlacementTest, PicturesOfTheAskedSizeAreDrawnWithANativeReferrer) {
    load(kConf);
    EXPECT_TRUE(placement.isEnabled);
    EXPECT_EQ(placement.cardIndex, 2);
    EXPECT_EQ(placement.itemStep, -1) << "an empty value leaves it unset";
    ASSERT_EQ(placement.selfAdPlacementUnitList.size(), 2u) << "this app's own entry is skipped";
    EXPECT_TRUE(placement.inited);
    EXPECT_EQ(ready, 1);
    // app.b offers a 550x300 picture too, but with priority 0, so five draws in a row must all
    // give app.a.
    for (int i = 0; i < 5; ++i) {
        auto card = placement.GetAvaiableAd("list", 2);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->assetName, "card.png");
        EXPECT_EQ(card->url,
                  "market://details?id=app.a&referrer=utm_source%3Dtest.own%26utm_campaign%3Dnative%2Clist");
        EXPECT_EQ(fs::path(card->texture).parent_path(), dir);
    }
    EXPECT_EQ(placement.GetAvaiableAd("list", 0)->assetName, "tall.png");
    EXPECT_FALSE(placement.GetAvaiableAd("list", 3)) << "no picture of that size";
    EXPECT_FALSE(placement.GetAvaiableAd("list", 5)) << "no such size";
    EXPECT_EQ(SelfAdPlacement::GetKeyBySize(1), "1280x720");
}

TEST_F(PlacementTest, AConfigurationWhoseUnitsAreAllSkippedIsNotReady) {
    // The installed list is gathered before load so that app.a is already known as installed when
    // the units are filtered. The third unit falls out because its id is not a plain name.
    system.installed = {"app.a"};
    VelmorSDK::AdRewardBoard::GatherInstalled();
    load(R"({"show": "true", "adunits": [{"id": "test.own", "priority": 1}, {"id": "app.a", "priority": 1},
                                         {"id": "../etc", "priority": 1}]})");
    EXPECT_TRUE(placement.selfAdPlacementUnitList.empty());
    EXPECT_FALSE(placement.inited);
    EXPECT_EQ(ready, 0);
}

TEST_F(PlacementTest, SwitchedOffOrUnreadableItLoadsNothing) {
    remote.values["own_n_opts"] = "exe=0";
    start();
    placement.Init();
    settle();
    EXPECT_EQ(server.requests("/velmor/conf/placement.conf"), 0);
    // DownloadContent is called directly, past the switch, so here the parsing alone has to refuse
    // the text. The last case is valid JSON but an array instead of an object.
    for (const char* bad : {"", "not json", "[]"}) {
        placement.DownloadContent(bad);
        EXPECT_TRUE(placement.selfAdPlacementUnitList.empty()) << bad;
    }
    EXPECT_FALSE(placement.inited);
}
