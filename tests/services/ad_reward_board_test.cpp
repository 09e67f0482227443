/*
 * Checks how the board of promoted apps is built from a downloaded configuration, stored, and read
 * back at the next start. load() publishes a configuration on the loopback server, starts SelfAd
 * on it and waits for the downloads; storedIds() then reads the saved record instead of the
 * board's memory. restart() imitates a new run by dropping that memory and waking the board over
 * the same store. After a restart the list stays empty until load() has run again.
 */
#include "../foundation/bound_scene.h"
#include "../foundation/loopback_server.h"
#include "../foundation/profile_fixture.h"
#include "downloads.h"
#include "foundation/game_save_data.h"
#include "foundation/sdk/asset_downloader.h"
#include "platform/main_queue.h"
#include "platform/net/http.h"
#include "platform/services/android_system.h"
#include "services/ads/ad_reward_board.h"
#include "services/ads/safe_links.h"
#include "services/ads/self_ad.h"

#include <filesystem>
#include <thread>

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using VelmorSDK::AdRewardBoard;
using VelmorSDK::AdRewardSave;
using VelmorSDK::SelfAd;

namespace {

// A system with a set of installed apps.
class InstalledApps final : public platform::AndroidSystem {
public:
    std::vector<std::string> apps;
    bool isAndroid() const override { return true; }
    void call(const std::string&, const std::vector<std::string>&) override {}
    void moveTaskToBack(bool) override {}
    std::vector<std::string> installedPackages() const override { return apps; }
    std::optional<std::string> sharedPreference(const std::string&) const override { return std::nullopt; }
    bool openUrl(const std::string&) override { return true; }
    void quit() override {}
};

// The board built from configurations served by a loopback server, over a fresh profile store. Its
// managers are this test's own: a scene that ends elsewhere drops the bus listeners of kept ones.
class RewardBoardTest : public ProfileTest {
protected:
    BoundScene scene;
    LoopbackServer server;
    platform::HttpClient client;
    InstalledApps system;
    // The process id keeps test processes that run side by side out of each other's cache.
    fs::path dir = fs::temp_directory_path() / ("lw_board_" + std::to_string(::getpid()));
    SelfAd* selfAd = nullptr;
    AdRewardBoard* board = nullptr;

    void SetUp() override {
        ProfileTest::SetUp();
        fs::remove_all(dir);
        // The cache path, client, system and package id are set before the two managers are
        // fetched below, and ProfileTest's store is ready before the board wakes over it.
        VelmorSDK::AssetDownloader::persistentDataPath = dir.string();
        VelmorSDK::AssetDownloader::http = &client;
        VelmorSDK::SystemLink::system = &system;
        SelfAd::ownPackageId = "test.own";
        selfAd = SelfAd::Instance();
        board = AdRewardBoard::Instance(); // wakes over this test's store
        server.reply("/icon/a.png", "icon");
        server.reply("/pic/a.png", "picture");
    }
    void TearDown() override {
        // Lets downloads finish while the client, the server and the cache directory still exist;
        // only then are the pointers cleared and the files removed.
        settle();
        VelmorSDK::SystemLink::system = nullptr;
        VelmorSDK::AssetDownloader::http = nullptr;
        platform::MainQueue::clear();
        fs::remove_all(dir);
        ProfileTest::TearDown();
    }
    void settle() { settleDownloads(); }
    // A configuration that is on, listing these apps, each with one picture and the icon a.png for "b".
    void load(const std::vector<std::string>& ids) {
        std::string apps;
        for (const auto& id : ids)
            apps += std::string(apps.empty() ? "" : ",") +
                    R"({"portrait_pic": ["a.png"], "url": "market://details?id=)" + id +
                    R"(", "priority": 1, "id": ")" + id + R"(", "title": "T )" + id + R"(", "reward": 30})";
        server.reply("/conf/normal.conf",
                     R"({"show": "true", "icon": ["a.png,1,b"], "app": [)" + apps + "]}");
        // The configuration names bare files such as a.png; the two base addresses say where icons
        // and pictures are fetched from.
        selfAd->Init(server.url("/conf/normal.conf"), server.url("/icon/"), server.url("/pic/"));
        settle();
    }
    std::vector<std::string> storedIds() {
        std::vector<AdRewardSave> stored;
        // A missing or unreadable record fails the test here instead of passing for an empty list.
        EXPECT_TRUE(platform::fromJson(VelmorSDK::GameSaveData::Instance()->GetData("AdRewardSave"), stored));
        std::vector<std::string> ids;
        for (const auto& r : stored)
            ids.push_back(r.appId);
        return ids;
    }
    // The board as it wakes at the next start.
    void restart() {
        // Clearing the record and the inited flag leaves the store as the only source awake() can
        // restore from.
        board->adRewardSave.reset();
        board->inited = false;
        board->awake();
    }
};

} // namespace

TEST_F(RewardBoardTest, FirstBuildKeepsConfigurationOrderAndLaterAppsGoInFront) {
    load({"a", "b", "c"});
    EXPECT_EQ(storedIds(), (std::vector<std::string>{"a", "b", "c"}));
    const auto list = board->GetAdRewardList();
    ASSERT_EQ(list.size(), 3u);
    // The link gains the package id from SetUp, "test.own", as its source.
    EXPECT_EQ(list[0].url, "market://details?id=a&utm_source=test.own&utm_campaign=more");
    EXPECT_EQ(list[0].state, AdRewardBoard::APP_STATE_NOT_INTALL);
    EXPECT_EQ(list[0].reward, 30);
    restart();
    // Only "d" is new. It goes in front of the stored a, b, c although the configuration lists it
    // second, which gives d, a, b, c.
    load({"a", "d", "b", "c"});
    EXPECT_EQ(storedIds(), (std::vector<std::string>{"d", "a", "b", "c"}));
}

// An empty record still counts as a record, so each app is new and goes in front of the one
// before: a, then b a, then c b a.
TEST_F(RewardBoardTest, AStoredEmptyListIsNoFirstBuild) {
    VelmorSDK::GameSaveData::Instance()->Save("AdRewardSave", std::vector<AdRewardSave>{});
    restart();
    load({"a", "b", "c"});
    EXPECT_EQ(storedIds(), (std::vector<std::string>{"c", "b", "a"}));
}

TEST_F(RewardBoardTest, IconsFollowTheirDownloadIntoTheRecord) {
    load({"a", "b"});
    ASSERT_EQ(board->adRewardSave->size(), 2u);
    const auto& b = (*board->adRewardSave)[1];
    // The icon arrived after the board was built, and its message filled the record in.
    EXPECT_TRUE(fs::exists(b.icon)) << b.icon;
    EXPECT_EQ(fs::path(b.icon).parent_path(), dir);
    // The configuration has an icon entry for "b" only, so the record of "a" keeps an empty path.
    EXPECT_TRUE((*board->adRewardSave)[0].icon.empty());
    // On the next start the icon is in the cache and is drawn at once.
    const std::string icon = b.icon; // the restart drops the record it lives in
    restart();
    load({"a", "b"});
    EXPECT_EQ((*board->adRewardSave)[1].icon, icon);
}

TEST_F(RewardBoardTest, InstalledAppsMoveUpAtWakeAndRewardedOnesStay) {
    load({"a", "b", "c"});
    board->SetRewardGot("c");
    // An id that is not on the board changes nothing; the record still holds three apps
    // afterwards.
    board->SetRewardGot("unknown");
    // "c" is installed as well as rewarded, which shows that waking does not put a rewarded app
    // back to installed.
    system.apps = {"a", "c"};
    restart();
    const auto& list = *board->adRewardSave;
    EXPECT_EQ(list[0].state, AdRewardBoard::APP_STATE_INSTALLED);
    EXPECT_EQ(list[1].state, AdRewardBoard::APP_STATE_NOT_INTALL);
    EXPECT_EQ(list[2].state, AdRewardBoard::APP_STATE_REWARED);
    EXPECT_TRUE(board->GetAdRewardList().empty()) << "not built in this run yet";
    load({"a", "b", "c"});
    // Three apps less the rewarded "c" leave a and b.
    EXPECT_EQ(board->GetAdRewardList().size(), 2u) << "the rewarded app is off the list";
}

TEST_F(RewardBoardTest, WithPromotionOffOrAnUnreadableRecordThereIsNoList) {
    // The flag here is "True", while load() sends "true". With this spelling the board builds no
    // record at all, not even an empty one.
    server.reply("/conf/normal.conf", R"({"show": "True", "icon": [], "app": [{"id": "a", "priority": 1}]})");
    selfAd->Init(server.url("/conf/normal.conf"), server.url("/icon/"), server.url("/pic/"));
    settle();
    EXPECT_FALSE(board->adRewardSave);
    EXPECT_TRUE(board->GetAdRewardList().empty());
    // Writes to the store directly, past GameSaveData, to plant text that is not valid JSON.
    // Waking must leave the record unset.
    foundation::LocalStore::get().setString("AdRewardSave", "{broken");
    restart();
    EXPECT_FALSE(board->adRewardSave);
}
