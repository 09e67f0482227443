/*
 * Checks what the analytics front ends hand to their sink, using a recording sink and preferences
 * held in memory. TAEvent filters events by an allow list and ties the device's login to the
 * stored profile, while GAEvent builds event names from the board's level and turns purchases and
 * resources into parameters. Both work through static state, so the fixture points it at its own
 * objects before a test and detaches it afterwards. The last test fetches the allow list over HTTP
 * from a loopback server.
 */
#include "foundation/game_save_data.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "foundation/sdk/asset_downloader.h"
#include "loopback_server.h"
#include "platform/main_queue.h"
#include "platform/memory_preferences.h"
#include "platform/net/http.h"
#include "services/analytics/ga_event.h"
#include "services/analytics/ta_event.h"

#include <gtest/gtest.h>

using VelmorGame::GAEvent;
using VelmorGame::TAEvent;
using VelmorGame::TAEventType;

namespace {

// Owns the preferences and the sink that the static services point to. Each test gets a new
// fixture, so recorded calls and stored values start empty.
class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        foundation::LocalStore::bind(&prefs);
        analytics::setSink(&sink);
        TAEvent::ResetForTests();
        GameUser::ResetForTests();
    }
    // The static pointers must be cleared while prefs and sink still exist, or they would dangle
    // into the next test. The level callback is dropped too, so one test's board does not leak
    // into another.
    void TearDown() override {
        TAEvent::ResetForTests();
        GAEvent::boardLevel = nullptr;
        analytics::setSink(nullptr);
        foundation::LocalStore::bind(nullptr);
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& c : sink.calls)
            out.push_back(c.name);
        return out;
    }
    // The callback keeps its own copy of the level, as it is called after this function has
    // returned.
    void onBoard(int nowlevel) {
        GAEvent::boardLevel = [nowlevel] { return std::optional<int>{nowlevel}; };
    }

    platform::MemoryPreferences prefs;
    analytics::RecordingSink sink;
};

} // namespace

TEST_F(AnalyticsTest, EverythingPassesUntilTheAllowListHasSettled) {
    // Passes because no list is ready yet. Once the list is set, the same name is refused, and the
    // user property below is held to that list as well.
    TAEvent::SendEvent("game_start", {});
    TAEvent::eventConfig = VelmorGame::TAEventConfig{"7", {"game_win"}};
    TAEvent::isReady = true;
    TAEvent::SendEvent("game_start", {});
    TAEvent::SendEvent("game_win", {});
    TAEvent::SendUserProps(TAEventType::SET, "game_start", 1LL);
    EXPECT_EQ(names(), (std::vector<std::string>{"game_start", "game_win"}));
}

TEST_F(AnalyticsTest, AUserPropertyOfAnUnknownKindWritesNothing) {
    TAEvent::SendUserProps(static_cast<TAEventType>(7), "wealth", 1LL);
    // The valid kind comes second to show that the sink does record. One call in total means the
    // unknown kind wrote nothing.
    TAEvent::SendUserProps(TAEventType::ADD, "wealth", 1LL);
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(sink.calls[0].op, analytics::Op::Add);
}

TEST_F(AnalyticsTest, AdEventsFillTheirSituation) {
    // The last argument is left empty in both calls. The older form then sends two parameters,
    // while the newer one fills in a situation at index 2 and a game id at index 3.
    TAEvent::SendAdEvent("ad_opened", "interstitial", "net", "");
    TAEvent::SendNewAdEvent("ad_opened_new", "interstitial", "net", "");
    ASSERT_EQ(sink.calls.size(), 2u);
    EXPECT_EQ(sink.calls[0].params.size(), 2u);
    const auto& fresh = sink.calls[1].params;
    EXPECT_EQ(std::get<std::string>(fresh[2].second), "GameFreeGift3");
    EXPECT_EQ(fresh[3].first, "game_id");
    EXPECT_EQ(std::get<std::string>(fresh[3].second), "n000000");
}

TEST_F(AnalyticsTest, TheDeviceLoginFollowsTheStoredProfile) {
    // Reads from empty preferences, so the profile holds defaults. Clearing needGuide marks a
    // player who is past the guide, and SetUserId must then not count them as new.
    GameUser::ReadFromLocal();
    GameUser::Instance().needGuide = false;
    TAEvent::SetUserId();
    EXPECT_FALSE(GameUser::Instance().isNewUser);
    EXPECT_FALSE(TAEvent::DeviceID.empty());
    // The order matters here: time is calibrated before the login, and the property is set before
    // the first event is sent.
    ASSERT_EQ(sink.calls.size(), 4u);
    EXPECT_EQ(sink.calls[0].op, analytics::Op::CalibrateTime);
    EXPECT_EQ(sink.calls[1].op, analytics::Op::Login);
    EXPECT_EQ(sink.calls[1].name, TAEvent::DeviceID) << "the device's id is the account";
    EXPECT_EQ(sink.calls[2].op, analytics::Op::SuperProperty);
    EXPECT_EQ(sink.calls[2].name, "IsNewUser");
    EXPECT_EQ(sink.calls[3].op, analytics::Op::FirstEvent);
    EXPECT_EQ(sink.calls[3].name, "new_device");
    const std::string id = TAEvent::DeviceID;
    TAEvent::SetUserId();
    EXPECT_EQ(TAEvent::DeviceID, id); // kept across starts
}

TEST_F(AnalyticsTest, StageEventsFollowTheLevelBands) {
    struct Case {
        int nowlevel;
        const char* event;
    };
    // Event names count levels from one with five digits, so a stored 499 reads 00500. The pairs
    // sit on band edges: 1499 is still S2 and 1500 is S6. Band numbers do not rise with the level,
    // since 2500 gives S3 and 8999 gives S6 again.
    for (auto c : {Case{499, "Game_Start:S0:Level_00500"}, Case{1499, "Game_Start:S2:Level_01500"},
                   Case{1500, "Game_Start:S6:Level_01501"}, Case{2500, "Game_Start:S3:Level_02501"},
                   Case{8999, "Game_Start:S6:Level_09000"}}) {
        onBoard(c.nowlevel);
        sink.calls.clear();
        GAEvent::Instance()->SendStartNewLevel();
        ASSERT_EQ(sink.calls.size(), 1u);
        EXPECT_EQ(sink.calls[0].name, c.event);
    }
    // With no board the level falls back to the first one. The custom event's name carries no
    // band, unlike the completion event's.
    GAEvent::boardLevel = nullptr;
    sink.calls.clear();
    GAEvent::Instance()->SendCustom(GAEvent::Dictionary_Click);
    GAEvent::Instance()->SendCompleteNewLevel();
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Flow_Dictionary:Level_00001", "Game_Complete:S0:Level_00001"}));
}

TEST_F(AnalyticsTest, PurchasesAreReportedInRoundedCents) {
    EXPECT_EQ(GAEvent::Cents(4.99f), 499);
    // 0.29f is slightly less than 0.29, so cutting off the fraction after multiplying could give
    // 28. Rounding gives 29.
    EXPECT_EQ(GAEvent::Cents(0.29f), 29);
    GAEvent::Instance()->SendPurchase(4.99f, "word_zorv_0001", "CoinPack", "Shop");
    ASSERT_EQ(sink.calls.size(), 1u);
    EXPECT_EQ(std::get<long long>(sink.calls[0].params[1].second), 499);
}

TEST_F(AnalyticsTest, ResourcesGainedAndSpentAreSourceAndSinkFlows) {
    GAEvent::Instance()->GetResource("coin", 30, "Reward", "DailyGift");
    GAEvent::Instance()->CostResource("coin", 60, "Tool", "Tip");
    ASSERT_EQ(names(), (std::vector<std::string>{"resource", "resource"}));
    // Parameters are checked by position, so reordering them in GAEvent breaks this test.
    const auto field = [this](std::size_t call, std::size_t at) {
        return sink.calls[call].params[at].second;
    };
    EXPECT_EQ(std::get<std::string>(field(0, 0)), "source");
    EXPECT_EQ(std::get<std::string>(field(1, 0)), "sink");
    // A cost is sent as a positive amount. The word in the first parameter tells the direction.
    EXPECT_EQ(std::get<long long>(field(1, 2)), 60);
    EXPECT_EQ(std::get<std::string>(field(1, 4)), "Tip");
}

TEST_F(AnalyticsTest, CustomDimensionsByIndex) {
    // Index 0 goes to the third dimension and not to the first, while 1 and 2 map to their own
    // numbers.
    for (int index : {1, 2, 0})
        GAEvent::Instance()->SetTag(index, "A_player");
    std::vector<std::string> dims;
    for (const auto& c : sink.calls)
        dims.push_back(std::get<std::string>(c.params[0].second));
    EXPECT_EQ(dims, (std::vector<std::string>{"01", "02", "03"}));
}

TEST_F(AnalyticsTest, AVersionTextThatDiffersByALineBreakFetchesTheListAgain) {
    LoopbackServer server;
    server.reply("/velmor/wordtide.zorv.free/ta_version.txt", "7\n");
    server.reply("/velmor/wordtide.zorv.free/ta_keys.json", R"({"version": "7\n", "keys": ["game_win"]})");
    // The stored list has version 7 without the line break and allows a different event, so a
    // reused list can be told from a fetched one.
    GameSaveData::Instance()->Save(TAEvent::TA_SAVE_KEY, VelmorGame::TAEventConfig{"7", {"game_start"}});
    platform::HttpClient client;
    VelmorSDK::AssetDownloader::http = &client;
    // The domain is kept without a scheme, so the http prefix is cut off the server's address.
    const std::string host = server.url("").substr(std::string{"http://"}.size());
    TAEvent::defaultDomain = host;
    TAEvent::LoadEventConfig(false);
    // Results arrive through the main queue, which has to be pumped here as a running game would
    // do. The limit of 2000 rounds makes a failed download end in a failed check and not in a
    // hang.
    for (int frame = 0; frame < 2000 && !TAEvent::isReady; ++frame) {
        platform::MainQueue::runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(TAEvent::isReady);
    // One request shows that the list was fetched, and the two checks after it show that it
    // replaced the stored one.
    EXPECT_EQ(server.requests("/velmor/wordtide.zorv.free/ta_keys.json"), 1);
    EXPECT_TRUE(TAEvent::IsEventEnabled("game_win"));
    EXPECT_FALSE(TAEvent::IsEventEnabled("game_start"));
    // The client lives in this function, so the static pointer has to be cleared before it goes
    // away.
    VelmorSDK::AssetDownloader::http = nullptr;
    TAEvent::defaultDomain.clear();
}
