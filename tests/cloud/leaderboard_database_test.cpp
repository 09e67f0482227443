/*
 * Runs the leaderboard manager against a local folder database, from uploading a player's rows to
 * loading boards, finding the player's own rank and arming the rank-up notice. Uploads and queries
 * are answered over later frames, so the tests step frames before they look at anything. A load
 * puts its rows in the shared lists and its outcome in the shared results. Failures are switched
 * on at the database's delivery, which lets a test fail the uploads and still have the following
 * query succeed.
 */
#include "cloud/firebase_database_manager.h"
#include "cloud/firebase_manager.h"
#include "cloud_fixture.h"
#include "platform/local/local_cloud_database.h"
#include "services/analytics/ta_event.h"

using platform::CloudDatabase;
using platform::local::LocalCloudDatabase;

namespace {

class LeaderboardTest : public CloudTest {
protected:
    // The boards are switched on here because uploads are skipped while the flag is off. The six
    // lists must exist before a manager gets their address, as boards are addressed by index.
    void SetUp() override {
        CloudTest::SetUp();
        FirebaseManager::Instance()->show_New_Leadboard = true;
        FirebaseManager::Instance()->load_config_done = true;
        lists.assign(6, {});
    }
    void TearDown() override {
        FirebaseDatabaseManager::database = nullptr;
        FirebaseManager::Instance()->show_New_Leadboard = false;
        CloudTest::TearDown();
    }
    // A game's manager on its own object, bound to `db`, with the given device id.
    FirebaseDatabaseManager& game(LocalCloudDatabase& db, const std::string& id) {
        auto& manager = scene.create("FirebaseDatabaseManager " + id).add<FirebaseDatabaseManager>();
        manager.leadBoardDatas = &lists;
        manager.results = &results;
        // The database pointer and the device id are static, so a second call replaces them for
        // every manager. A test with two games lets the first finish its writes before making the
        // second.
        FirebaseDatabaseManager::database = &db;
        VelmorGame::TAEvent::DeviceID = id;
        manager.InitializeFirebaseDatabase();
        return manager;
    }
    // Writes one all-time row child by child, bypassing the manager. With complete set to false
    // the picture is left out, which gives a row that has a score but can't be shown.
    static void put(LocalCloudDatabase& db, const std::string& table, const std::string& key,
                    std::int64_t score, bool complete = true) {
        const CloudDatabase::Path row{"LEADERBOARD", "ALLTIMELIST", table, key};
        auto at = [&](const char* child) {
            auto p = row;
            p.push_back(child);
            return p;
        };
        db.setValueNow(at("name"), "n-" + key);
        if (complete) db.setValueNow(at("picture"), std::int64_t{2});
        db.setValueNow(at("score"), score);
    }
    // Keeps the board's order, so comparing the result checks the ranking as well as who is
    // listed.
    std::vector<std::string> keys(int board) const {
        std::vector<std::string> out;
        for (const auto& row : lists[static_cast<std::size_t>(board)])
            out.push_back(row.key);
        return out;
    }

    std::vector<std::vector<LeadBoardData>> lists;
    LeadBoardResults results;
};

TEST_F(LeaderboardTest, TwoGamesOnOneFolderSeeEachOtherOnTheBoards) {
    LocalCloudDatabase firstDb(cloud.path()), secondDb(cloud.path());
    auto& first = game(firstDb, "device-a");
    first.SetRegion("India");
    user().userName = "Ann";
    user().Brilliance = 900;
    user().accumPerMonth = 40;
    first.UpdateUserInfo();
    first.UpdateUserScore();
    // Ann's writes must land before the shared profile is overwritten with Bob's values below;
    // from then on her scores can only come from the folder.
    frames(5);
    EXPECT_EQ(first.UPDATE_RESULT_NUM_TAG, 12);
    EXPECT_FALSE(user().needUpdateUserInfo);

    auto& second = game(secondDb, "device-b");
    second.SetRegion("India");
    user().userName = "Bob";
    user().Brilliance = 500;
    user().accumPerMonth = 70;
    second.UpdateUserInfo();
    second.UpdateUserScore();
    // The number of upload results that LoadData_WaitUpdate waits for before it queries; the two
    // update calls together produce 12.
    second.UPDATE_RESULT_NUM_TAG_STANDARD = 12;
    for (int board : {0, 1, 3, 4}) {
        // Cleared for each board, or the flag left by the previous load would satisfy the
        // assertion.
        results.isDataLoaded = false;
        second.LoadData_WaitUpdate(board);
        seconds(2);
        ASSERT_TRUE(results.isDataLoaded) << board;
    }
    EXPECT_EQ(keys(4), (std::vector<std::string>{"device-a", "device-b"}));
    EXPECT_EQ(keys(3), keys(4)) << "both are in India";
    EXPECT_EQ(keys(1), (std::vector<std::string>{"device-b", "device-a"})) << "Bob leads the month";
    EXPECT_EQ(results.myindex[4], 2);
    EXPECT_EQ(results.myindex[1], 1);
    EXPECT_EQ(lists[4][0].playersInfo.name, "Ann");
    EXPECT_EQ(lists[4][0].playersInfo.score, 900);
}

TEST_F(LeaderboardTest, ARegionOutsideTheTableTableIsRefused) {
    LocalCloudDatabase db(cloud.path());
    auto& manager = game(db, "device-a");
    for (const char* bad : {"..", "a/b", ""}) {
        // A good region is set before each bad one, so the fallback to "Region" can't be left over
        // from the previous pass.
        manager.SetRegion("India");
        manager.SetRegion(bad);
        EXPECT_EQ(manager.regionTableName, "Region") << bad;
    }
    manager.SetRegion("The United States");
    EXPECT_EQ(manager.regionTableName, "The United States");
}

TEST_F(LeaderboardTest, FailedWritesKeepTheRenameAndDoNotHoldTheBoardBack) {
    LocalCloudDatabase db(cloud.path());
    put(db, "World", "other", 300);
    auto& manager = game(db, "device-a");
    db.delivery().setFailing(true);
    manager.UPDATE_RESULT_NUM_TAG_STANDARD = 12;
    manager.UpdateUserInfo();
    manager.UpdateUserScore();
    frames(5);
    EXPECT_TRUE(user().needUpdateUserInfo) << "the rename is tried again next time";
    EXPECT_EQ(count("upload_leadboard_failed"), 12);
    ASSERT_NE(find("upload_leadboard_failed"), nullptr);

    // Only the uploads were meant to fail. Their 12 failures count as results and release the
    // wait, and the query then finds just the other player, since no row of this one was written.
    db.delivery().setFailing(false);
    manager.LoadData_WaitUpdate(4);
    seconds(2);
    EXPECT_TRUE(results.isDataLoaded) << "the failed uploads end the wait";
    EXPECT_EQ(keys(4), (std::vector<std::string>{"other"}));
}

TEST_F(LeaderboardTest, TheTopHundredBestFirstAndTheOwnRankBelowIt) {
    LocalCloudDatabase db(cloud.path());
    // Scores run from 1000 for p0 to 2190 for p119. The top hundred are the half row at 5000 and
    // p119 down to p21, and dropping the half row leaves 99. The player's 1005 beats only p0, so
    // the own row is outside the list and its rank has to come from a count.
    for (int i = 0; i < 120; ++i)
        put(db, "World", "p" + std::to_string(i), 1000 + i * 10);
    put(db, "World", "half", 5000, false);
    put(db, "World", "device-a", 1005);
    user().Brilliance = 1005;
    auto& manager = game(db, "device-a");
    manager.UPDATE_RESULT_NUM_TAG_STANDARD = 0;
    manager.Load_Alltime_World_Data();
    frames(5);
    ASSERT_TRUE(results.isDataLoaded);
    ASSERT_EQ(lists[4].size(), 99u) << "the last 100 by score, less the row without a picture";
    EXPECT_EQ(lists[4].front().key, "p119");
    EXPECT_EQ(lists[4].back().key, "p21");
    EXPECT_EQ(results.myindex[4], 121) << "119 players and the half row above, then the player";

    manager.Load_Alltime_World_Data();
    frames(5);
    EXPECT_EQ(lists[4].size(), 99u) << "a second answer replaces the rows";
}

TEST_F(LeaderboardTest, InsideTheTopThePlaceIsExactAndAFailedTopQueryIsReported) {
    LocalCloudDatabase db(cloud.path());
    // Two rows tie at 500, so the player may come second or third; what matters is that the
    // reported rank equals the row's position in the list. A missing row would give 5 and fail the
    // range check.
    for (auto [key, score] : {std::pair{"a", 900}, {"b", 500}, {"device-a", 500}, {"c", 100}})
        put(db, "World", key, score);
    user().Brilliance = 500;
    auto& manager = game(db, "device-a");
    manager.Load_Alltime_World_Data();
    frames(5);
    ASSERT_TRUE(results.isDataLoaded);
    const auto k = keys(4);
    const auto place = std::find(k.begin(), k.end(), "device-a") - k.begin() + 1;
    EXPECT_EQ(results.myindex[4], place);
    EXPECT_TRUE(place == 2 || place == 3);

    // Clears the successful load's flags, so that the failure is judged by what this query sets.
    results = {};
    db.delivery().setFailing(true);
    manager.Load_Alltime_World_Data();
    frames(5);
    EXPECT_FALSE(results.isDataLoaded);
    EXPECT_TRUE(results.loadFailed);
    EXPECT_EQ(count("download_leadboard_failed"), 1);
}

TEST_F(LeaderboardTest, SwitchedOffWritesNothingAndKeepsTheRename) {
    LocalCloudDatabase db(cloud.path());
    auto& manager = game(db, "device-a");
    FirebaseManager::Instance()->show_New_Leadboard = false;
    manager.UpdateUserInfo();
    manager.UpdateUserScore();
    frames(5);
    std::vector<CloudDatabase::Row> rows;
    // Reads the table directly, because a manager's load would not tell an empty table from a
    // skipped one.
    db.queryNow({"LEADERBOARD", "ALLTIMELIST", "World"}, {"score", std::nullopt, 0}, rows);
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(user().needUpdateUserInfo);
}

TEST_F(LeaderboardTest, ARiseOnAMonthlyBoardArmsTheNoticeAFewLevelsAhead) {
    LocalCloudDatabase db(cloud.path());
    // 149 others at or above the player's 100, and the player's own row.
    for (int i = 1; i < 150; ++i)
        db.setValueNow({"LEADERBOARD", "MONTHLIST", "World", "p" + std::to_string(i), "score"},
                       std::int64_t{100 + i});
    db.setValueNow({"LEADERBOARD", "MONTHLIST", "World", "device-a", "score"}, std::int64_t{100});
    auto& manager = game(db, "device-a");
    user().accumPerMonth = 100;
    user().levelProcress = 40;
    user().checkTag = 3;
    // Tag 3 checks the month's world board, and the tag then wraps to 1. The place found is 150
    // and the last place is set 2000 below it, at 2150, so this counts as a rise. The notice level
    // falls one to five levels after level 40.
    manager.RankUpCheck();
    frames(2);
    EXPECT_EQ(user().targetIndex_MonthWorld, 150);
    EXPECT_EQ(user().lastIndex_MonthWorld, 2150);
    EXPECT_TRUE(user().shouldShowLevelUpNotice);
    EXPECT_EQ(user().noticeTag, 3);
    EXPECT_GE(user().noticeLevel, 41);
    EXPECT_LE(user().noticeLevel, 45);
    EXPECT_EQ(user().checkTag, 1);

    user().checkTag = 3;
    // The last place is now the 150 found before, and the same count gives 150 again, so no notice
    // is armed.
    manager.RankUpCheck();
    frames(2);
    EXPECT_FALSE(user().shouldShowLevelUpNotice) << "no rise the second time";
    EXPECT_EQ(user().lastIndex_MonthWorld, 150);

    // Not logged in: the friends board is passed over; first on the region board, then the world.
    user().targetIndex_MonthRegion = 1;
    // Others score 101 to 249, so p100 to p149 are the 50 at or above 200. The place moves from
    // 150 to 51, which arms the notice again.
    user().accumPerMonth = 200;
    user().checkTag = 1;
    manager.RankUpCheck();
    frames(2);
    EXPECT_EQ(user().checkTag, 1) << "friends and region skipped, world checked in the same call";
    // 50 others at or above 200; the player's row still holds 100, so the player comes after them.
    EXPECT_EQ(user().targetIndex_MonthWorld, 51);
    EXPECT_TRUE(user().shouldShowLevelUpNotice);

    user().isInChampionshipVidizOvi = true;
    // The region place is still 1, so outside the contest this board would be passed over and the
    // tag would move on. A tag that stays at 2 shows that the call stopped before choosing a
    // board.
    user().checkTag = 2;
    manager.RankUpCheck();
    EXPECT_EQ(user().checkTag, 2) << "nothing during the weekend contest";
}

} // namespace
