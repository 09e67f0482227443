#include "board/ui_game.h"
#include "cloud/ui_account_dialogs.h"
#include "cloud/ui_pvp.h"
#include "cloud/ui_rank.h"
#include "cloud/ui_rank_new.h"
#include "cloud_road.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "journey.h"
#include "live_game.h"
#include "platform/local/local_cloud_database.h"
#include "screens/ui_net.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using nlohmann::json;

// Every board of both tabs in turn, waiting for each to load.
const std::string kAllBoards = "tap UIHome/btnRank\ntap UIRank/btnNewBoard\nwait 3\n"
                               "tap UIRankNew/alltime_region_Btn\nwait 3\n"
                               "tap UIRankNew/alltime_friend_Btn\nwait 6\n"
                               "tap UIRankNew/monthBtn\nwait 3\n"
                               "tap UIRankNew/month_region_Btn\nwait 3\n"
                               "tap UIRankNew/month_friend_Btn\nwait 6\ndump\n"
                               "tap UIRankNew/exit_btn\ntap UIRank/btnBack\nwait 1\n";

int countEvents(const std::vector<json>& dumps, const std::string& name, const std::string& type = {}) {
    int n = 0;
    for (const json& dump : dumps)
        for (const json& e : dump["events"])
            if (e["name"] == name && (type.empty() || e["params"].value("leadboard_type", "") == type)) ++n;
    return n;
}

bool opened(const json& dump, const std::string& dialog) {
    for (const json& d : dump["open"])
        if (d == dialog) return true;
    return false;
}

// Two games with their own data folders and one cloud folder.
// Each test names its own pair, so that parallel runs keep apart.
struct TwoDevices {
    Journey first;
    Journey second;
    explicit TwoDevices(const std::string& name) : first(name + "-first"), second(name + "-second") {
        std::filesystem::create_directories(first.folder() / "cloud");
        std::filesystem::create_directory_symlink(first.folder() / "cloud", second.folder() / "cloud");
    }
};

// Two players see each other on all six boards: the four cloud tables and, as friends, both friends'
// boards built from each other's backup.
TEST(CloudRoad, TwoPlayersMeetOnEveryBoard) {
    TwoDevices devices("cloud-boards");
    const std::string a = "profile " + player(150, 5000, 200) + "\n" + kCloudOn + "\nstart\ndismiss\n" +
                          signIn(true) +
                          "tap UIOptions/btnUpLoad\nwait 2\ntap UIOptions/btnClose\nwait 1\n"
                          "tap UIHome/btnRank\ntap UIRank/btnNewBoard\nwait 3\n";
    ASSERT_EQ(devices.first.play(a + "dump\n"), 0) << devices.first.errors();
    const std::string b = "profile " + player(90, 3000, 200) + "\n" + kCloudOn + "\nstart\ndismiss\n" +
                          signIn(true) + "tap UIOptions/btnUpLoad\nwait 2\ntap UIOptions/btnClose\nwait 1\n" +
                          kAllBoards;
    ASSERT_EQ(devices.second.play(b), 0) << devices.second.errors();
    const auto dumps = dumpsOf(devices.second);
    ASSERT_FALSE(dumps.empty());
    for (const char* board : {"alltime_world", "alltime_region", "month_world", "month_region"})
        EXPECT_EQ(countEvents(dumps, "download_leadboard_successed", board), 1) << board;
    // The other player is this one's only friend; their backup's metadata builds both friends' boards.
    EXPECT_EQ(countEvents(dumps, "download_friend_metadata_successed"), 1);
    EXPECT_EQ(countEvents(dumps, "upload_leadboard_successed"), 12);
    EXPECT_TRUE(opened(dumps.back(), "UIRankNew"));
    EXPECT_FALSE(opened(dumps.back(), "UINet")); // nothing failed
    // Each player has a row of their own in every table, best first as the boards read them.
    platform::local::LocalCloudDatabase cloud(devices.first.folder() / "cloud");
    for (const char* list : {"ALLTIMELIST", "MONTHLIST"}) {
        for (const char* table : {"World", "Region"}) {
            std::vector<platform::CloudDatabase::Row> rows;
            ASSERT_TRUE(cloud.queryNow({"LEADERBOARD", list, table}, {"score", std::nullopt, 100}, rows).ok);
            ASSERT_EQ(rows.size(), 2u) << list << " " << table;
            EXPECT_NE(rows[0].key, rows[1].key);
        }
    }
}

// The first sign-in pays 300 coins once; signing out and in again pays nothing.
TEST(CloudRoad, TheFirstSignInPaysOnce) {
    Journey journey("cloud-login");
    const std::string script = signedInStart(70, 0, 200) +
                               "dump\ntap UIOptions/btnClose\nwait 1\n"
                               "tap UIHome/btnShowFBLogin\nwait 1\ntap UIHome/btnShowFBLogin\n"
                               "tap UISocialAccounts/btnAccount0\nwait 3\ndump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["profile"]["GameMoney"], 500);
    EXPECT_FALSE(dumps[0]["profile"]["firstFBLogin"].get<bool>());
    EXPECT_EQ(dumps[0]["stack"].back(), "UIOptions"); // the first sign-in leads to the backup buttons
    EXPECT_EQ(dumps[1]["profile"]["GameMoney"], 500);
    EXPECT_EQ(dumps[1]["profile"]["facebookUserID"], dumps[0]["profile"]["facebookUserID"]);
}

// A backup made on one device is restored on another, which then starts again with it.
TEST(CloudRoad, ABackupMovesToASecondDevice) {
    TwoDevices devices("cloud-backup");
    const std::string up = "profile " + player(150, 5000, 900) + "\n" + kCloudOn + "\nstart\ndismiss\n" +
                           signIn(true) + "tap UIOptions/btnUpLoad\nwait 2\ndump\n";
    ASSERT_EQ(devices.first.play(up), 0) << devices.first.errors();
    const std::string down = "profile " + player(3, 10, 200) + "\n" + kCloudOn + "\nstart\ndismiss\n" +
                             signIn(false) + "tap UIOptions/btnDownLoad\nwait 3\nkill\n";
    ASSERT_EQ(devices.second.playUntilKilled(down), 0) << devices.second.errors();
    ASSERT_EQ(devices.second.play("start\nwait 1\ndump\n"), 0) << devices.second.errors();
    const auto dumps = dumpsOf(devices.second);
    ASSERT_FALSE(dumps.empty());
    const json& restored = dumps.back()["profile"];
    EXPECT_EQ(restored["levelProcress"], 150);
    EXPECT_EQ(restored["Brilliance"], 5000);
    EXPECT_EQ(restored["GameMoney"], 1200); // 900 and the first sign-in's 300, as backed up
}

// Offline, the backup says so and changes nothing; back online the same press works.
TEST(CloudRoad, AnOfflineBackupSaysSoAndLosesNothing) {
    Journey journey("cloud-offline");
    const std::string script =
        "profile " + player(150, 5000, 900) + "\n" + kCloudOn + "\nstart\ndismiss\n" + signIn(true) +
        "offline on\ntap UIOptions/btnUpLoad\nwait 2\ndump\ntap UINet/btnClose\nwait 1\n"
        "tap UIOptions/btnDownLoad\nwait 2\ndump\ntap UINet/btnClose\nwait 1\n"
        "offline off\ntap UIOptions/btnUpLoad\nwait 2\ndump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(opened(dumps[0], "UINet"));
    EXPECT_TRUE(opened(dumps[1], "UINet"));
    EXPECT_EQ(dumps[1]["profile"]["levelProcress"], 150);
    EXPECT_EQ(dumps[1]["profile"]["GameMoney"], 1200);
    EXPECT_EQ(countEvents({dumps[2]}, "upload_storage_successed"), 1);
    EXPECT_FALSE(opened(dumps[2], "UINet"));
}

// Offline, the sign-in, the backup both ways and the boards each say what went wrong and change
// nothing; back online the same presses work.
TEST(CloudRoad, EveryCloudPressOfflineSaysSoAndLosesNothing) {
    LiveGame game("cloud-offline-all");
    // The game's screens exist once it has started.
    const auto control = [] { return UIControl::selfInstance; };
    const auto message = [&control] {
        const bool open = control()->uINet->node().activeSelf();
        return open ? control()->uINet->informationText->text() : std::string{"(none)"};
    };
    const auto step = [&game](const std::string& script) { return game.play(script) == 0; };
    ASSERT_TRUE(step("profile " + player(150, 5000, 900) + "\n" + kCloudOn +
                     "\nstart\ndismiss\noffline on\n" +
                     "tap UIHome/btnShowFBLogin\ntap UIFBLogin/btnLogin\ntap UISocialAccounts/btnNewAccount\n"
                     "wait 2\n"))
        << game.errors();
    EXPECT_EQ(message(), "Login Failed");
    EXPECT_EQ(GameUser::Instance().GameMoney, 900);
    EXPECT_TRUE(GameUser::Instance().firstFBLogin) << "the reward still waits";

    ASSERT_TRUE(
        step("tap UINet/btnClose\nwait 1\noffline off\ntap UIFBLogin/btnLogin\n"
             "tap UISocialAccounts/btnNewAccount\nwait 3\noffline on\ntap UIOptions/btnUpLoad\nwait 2\n"))
        << game.errors();
    EXPECT_EQ(GameUser::Instance().GameMoney, 1200);
    EXPECT_EQ(message(), "Internet Error");
    ASSERT_TRUE(step("tap UINet/btnClose\nwait 1\ntap UIOptions/btnDownLoad\nwait 2\n")) << game.errors();
    EXPECT_EQ(message(), "Internet Error");
    EXPECT_EQ(GameUser::Instance().levelProcress, 150);

    // The boards' uploads cannot go: the wait ends and says why, as does the friends' board.
    ASSERT_TRUE(step("tap UINet/btnClose\nwait 1\ntap UIOptions/btnClose\nwait 1\ntap UIHome/btnRank\n"
                     "tap UIRank/btnNewBoard\nwait 3\n"))
        << game.errors();
    EXPECT_EQ(message(), "Internet Error");
    EXPECT_FALSE(control()->uIRankNew->loadingObj->activeSelf());
    EXPECT_TRUE(control()->leadBoardDatas_all[UIRankNew::AlltimeWorld].empty());
    ASSERT_TRUE(step("tap UINet/btnClose\nwait 1\ntap UIRankNew/alltime_friend_Btn\nwait 3\n"))
        << game.errors();
    EXPECT_EQ(message(), "Internet Error");

    ASSERT_TRUE(step("tap UINet/btnClose\nwait 1\noffline off\ntap UIRankNew/exit_btn\nwait 1\n"
                     "tap UIRank/btnNewBoard\nwait 3\n"))
        << game.errors();
    EXPECT_FALSE(control()->uIRankNew->loadingObj->activeSelf());
    EXPECT_FALSE(control()->leadBoardDatas_all[UIRankNew::AlltimeWorld].empty());
    EXPECT_EQ(message(), "(none)");
    EXPECT_EQ(GameUser::Instance().GameMoney, 1200);
    EXPECT_EQ(GameUser::Instance().Brilliance, 5000);
}

const std::string kContestOn = R"(remote {"Open_Spell_Out_Android": "true"})";

// Monday's start: the end poster, then the chest, collected.
const std::string kMonday = "clock 2027-01-11T09:00:00\n" + kContestOn +
                            "\nstart\nwait 1\ndump\ntap UIPVP_PostEnd/Continue_Btn\nwait 3\n"
                            "tap UIPVP_Reawards/collectBtn\nwait 2\ndump\n";

// A whole weekend: the poster on Saturday, the ranking from home's entry, then on Monday the end poster
// and the chest. A player who has not played comes last and wins 50 coins.
TEST(CloudRoad, AWeekendFromPosterToPrize) {
    Journey journey("cloud-weekend");
    const std::string saturday = "clock 2027-01-09T10:00:00\nprofile " + player(70, 0, 200) + "\n" +
                                 kContestOn +
                                 "\nstart\nwait 1\ndump\ntap UIPVP_Poster/Close_Btn\nwait 1\n"
                                 "tap PVPRankEnter/selfBtn\nwait 1\ndump\ntap UIPVP_Rank/Exit_Btn\nwait 1\n";
    ASSERT_EQ(journey.play(saturday), 0) << journey.errors();
    ASSERT_EQ(journey.play(kMonday), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["stack"].back(), "UIPVP_Poster");
    EXPECT_TRUE(dumps[0]["profile"]["isInChampionshipVidizOvi"].get<bool>());
    EXPECT_EQ(dumps[1]["stack"].back(), "UIPVP_Rank");
    EXPECT_EQ(dumps[2]["stack"].back(), "UIPVP_PostEnd");
    EXPECT_EQ(dumps[2]["profile"]["lastSpellIndex"], 19);
    const json& paid = dumps[3]["profile"];
    EXPECT_EQ(paid["GameMoney"].get<int>(), dumps[2]["profile"]["GameMoney"].get<int>() + 50);
    EXPECT_EQ(paid["coinGiftNum"], 0);
    EXPECT_FALSE(paid["isInChampionshipVidizOvi"].get<bool>());
    EXPECT_EQ(dumps[3]["stack"], json::array({"UIHome"}));
}

// During a contest the board and the quote screen each carry an entry to the ranking.
TEST(CloudRoad, TheBoardAndTheQuoteOpenTheRanking) {
    Journey journey("cloud-entries");
    const std::string saturday =
        "clock 2027-01-09T10:00:00\nprofile " +
        json{{"needGuide", false}, {"levelProcress", 70}, {"quoteNeedGuide", false}, {"quoteLevelProcess", 4}}
            .dump() +
        "\n" + kContestOn +
        "\nstart\nwait 1\ntap UIPVP_Poster/Go_Btn\nwait 3\ntap UIGame/PVPRankEnter/selfBtn\nwait 1\ndump\n"
        "tap UIPVP_Rank/Exit_Btn\nwait 1\ntap UIGame/btnBack\nwait 2\ntap btnShowQuote\nwait 2\n"
        "tap UIQuoteGame/pvpBtn\nwait 1\ndump\n";
    ASSERT_EQ(journey.play(saturday), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["stack"], json::array({"UIGame", "UIPVP_Rank"}));
    EXPECT_EQ(dumps[1]["stack"], json::array({"UIQuoteGame", "UIPVP_Rank"}));
    EXPECT_EQ(countEvents(dumps, "open_spell_rank"), 2);
}

// Outside a contest the board shows no entry.
TEST(CloudRoad, OutsideAContestTheBoardShowsNoEntry) {
    LiveGame game("cloud-no-contest");
    ASSERT_EQ(game.play("profile {\"needGuide\": false}\nstart\ntap UIHome/btnStarGame\nwait 2\n"), 0)
        << game.errors();
    EXPECT_FALSE(UIControl::selfInstance->uIGame->pvpObj->activeSelf());
}

// A winner's chest: first place pays 500 coins, 2 rockets, 3 hammers, 5 hints and 10 bees.
TEST(CloudRoad, TheWinnersChestPaysEverything) {
    Journey journey("cloud-winner");
    const json leader = {{"needGuide", false},
                         {"levelProcress", 70},
                         {"isInChampionshipVidizOvi", true},
                         {"spellEndTime", "2027-01-11 00:00:00"},
                         {"spellScore", 90000}};
    ASSERT_EQ(journey.play("clock 2027-01-10T09:00:00\nprofile " + leader.dump() + "\n" + kContestOn +
                           "\nstart\nwait 1\ndump\n"),
              0)
        << journey.errors();
    ASSERT_EQ(journey.play(kMonday), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["profile"]["spellIndex"], 0);
    const json& before = dumps[1]["profile"];
    EXPECT_EQ(before["lastSpellIndex"], 0);
    const json& paid = dumps[2]["profile"];
    EXPECT_EQ(paid["GameMoney"].get<int>(), before["GameMoney"].get<int>() + 500);
    const struct {
        const char* stock;
        int added;
    } items[] = {{"promoteRocket", 2}, {"promoteHummer", 3}, {"promoteTip", 5}, {"promotebEE", 10}};
    for (const auto& item : items)
        EXPECT_EQ(paid[item.stock].get<int>(), before[item.stock].get<int>() + item.added) << item.stock;
    for (const char* gift : {"rocketGiftNum", "hammerGiftNum", "hintGiftNum", "beeGiftNum", "coinGiftNum"})
        EXPECT_EQ(paid[gift], 0) << gift;
    EXPECT_EQ(dumps[2]["stack"], json::array({"UIHome"}));
}

// Deleting the data runs through both questions and the countdown; the next start is a new player.
void deletionLeavesANewPlayer(const std::string& name) {
    Journey journey(name);
    const std::string script =
        "profile " + player(40, 800, 999) +
        "\nstart\ntap UIHome/btnSetting\ntap UIOptions/btnQuit\ntap UIDeleteConfirm/btnYes\n"
        "tap UIDeleteConfirmYES/btnOK\nwait 12\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    ASSERT_EQ(journey.play("start\nwait 1\ndump\n"), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["profile"]["levelProcress"], 0);
    EXPECT_EQ(dumps[0]["profile"]["GameMoney"], 200);
    EXPECT_TRUE(dumps[0]["profile"]["needGuide"].get<bool>());
}

TEST(CloudRoad, DeletionLeavesANewPlayer) {
    deletionLeavesANewPlayer("cloud-delete");
}

// Many games run in one process here: a later game deletes as the first one did.
TEST(CloudRoad, ALaterGameDeletesItsDataToo) {
    deletionLeavesANewPlayer("cloud-delete-first");
    deletionLeavesANewPlayer("cloud-delete-second");
}

} // namespace

namespace {

// A newly won level checks one monthly board for a rise; a player whose row is not written yet stands
// below everyone counted, which on an empty board is first, not rank 0. The rise found then waits for
// its level, and the next win leaves the boards unchecked.
TEST(CloudRoad, AWonLevelLooksForARiseWhichThenWaitsForItsLevel) {
    Journey journey("cloud-rise");
    const std::string script = "profile " + player(20, 50, 200) + "\n" + kCloudOn +
                               "\nstart\nplay 1\nwait 1\ndump\nplay 1\nwait 1\ndump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    const json& first = dumps[0]["profile"];
    EXPECT_EQ(first["targetIndex_MonthRegion"], 1);
    EXPECT_EQ(first["lastIndex_MonthRegion"], 2001);
    EXPECT_TRUE(first["shouldShowLevelUpNotice"].get<bool>());
    EXPECT_EQ(first["noticeTag"], 2);
    const json& second = dumps[1]["profile"];
    EXPECT_EQ(second["targetIndex_MonthWorld"], -1);
    EXPECT_EQ(second["noticeTag"], 2);
    EXPECT_EQ(second["noticeLevel"], first["noticeLevel"]);
    EXPECT_EQ(second["checkTag"], 3);
}

} // namespace

namespace {

// A signed-in player's progress is backed up once a day when the game starts.
TEST(CloudRoad, TheDailyBackupRunsOncePerDay) {
    Journey journey("cloud-daily");
    ASSERT_EQ(journey.play("profile " + player(30, 100, 200) + "\n" + kCloudOn + "\nstart\ndismiss\n" +
                           signIn(true)),
              0)
        << journey.errors();
    const std::string again = kCloudOn + "\nstart\nwait 5\ndump\n";
    ASSERT_EQ(journey.play(again), 0) << journey.errors();
    ASSERT_EQ(journey.play(again), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(countEvents({dumps[0]}, "upload_storage_successed"), 1);
    EXPECT_EQ(countEvents({dumps[1]}, "upload_storage_successed"), 0);
}

} // namespace
