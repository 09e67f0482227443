#include "cloud/ui_side_bubble_tip.h"
#include "cloud_road.h"
#include "engine/core/node.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "journey.h"
#include "live_game.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

std::vector<json> eventsOf(const std::vector<json>& dumps) {
    std::vector<json> events;
    for (const json& dump : dumps)
        for (const json& e : dump["events"])
            events.push_back(e);
    return events;
}

// The first record of a service with this name (and kind, when given); null when none.
json findRecord(const std::vector<json>& events, const std::string& service, const std::string& name,
                const std::string& kind = {}) {
    for (const json& e : events)
        if (e["service"] == service && e["name"] == name && (kind.empty() || e.value("kind", "") == kind))
            return e;
    return nullptr;
}

bool opened(const json& dump, const std::string& dialog) {
    for (const json& d : dump["open"])
        if (d == dialog) return true;
    return false;
}

// A new player's first run records the device login, the player's group and the guided level as the
// services' own kinds of record, each with its values, in the dump and in the data folder's file.
TEST(Reports, EachAnalyticsCallIsRecordedAsItsOwnKindWithItsValues) {
    Journey journey("reports-first-run");
    ASSERT_EQ(journey.play("start\nwait 1\ndump\nsolve\nwait 4\ndump\n"), 0) << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    const auto first = eventsOf({dumps[0]});

    const json newUser = findRecord(first, "user", "IsNewUser", "super");
    ASSERT_FALSE(newUser.is_null()) << dumps[0]["events"];
    EXPECT_EQ(newUser["params"]["value"], true);
    const json device = findRecord(first, "event", "new_device", "first");
    ASSERT_FALSE(device.is_null());
    EXPECT_FALSE(device["params"]["device_id"].get<std::string>().empty());
    EXPECT_EQ(device["params"]["first_sdk_ready"], 1);
    const json group = findRecord(first, "game", "custom_dimension_02", "dimension");
    ASSERT_FALSE(group.is_null());
    EXPECT_NE(group["params"]["value"].get<std::string>().find("_player"), std::string::npos);
    EXPECT_FALSE(findRecord(first, "game", "L00001", "start").is_null()) << "the guided level starts";
    EXPECT_TRUE(findRecord(first, "game", "L00001", "complete").is_null());
    EXPECT_FALSE(findRecord(eventsOf({dumps[1]}), "game", "L00001", "complete").is_null()) << "and is won";

    // The file holds the same records.
    std::ifstream file(journey.folder() / "data" / "analytics.jsonl");
    std::vector<json> stored;
    for (std::string line; std::getline(file, line);)
        stored.push_back(json::parse(line, nullptr, false));
    EXPECT_FALSE(findRecord(stored, "user", "IsNewUser", "super").is_null());
    EXPECT_FALSE(findRecord(stored, "game", "L00001", "complete").is_null());
}

// A paid hint is a design event that carries its value; an interstitial's opening says it is one.
TEST(Reports, AHintCarriesItsValueAndAnInterstitialIsReportedAsOne) {
    Journey journey("reports-board");
    const std::string script =
        R"(remote {"app_opts": "show_cmp=0;rate_pop=0;ad_loading=1", "ad_opts": "banner_on=1;full_on=1", )"
        R"("full_opts_extra": "times=1;video_cap=3"})"
        "\nprofile {\"needGuide\": false, \"levelProcress\": 9, \"GameMoney\": 2000, \"promoteTip\": 0}\n"
        "start\ndismiss\ntap UIHome/btnStarGame\nwait 1.5\ntap UIGame/btnTip\nwait 2\nplay 2\ndump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const auto events = eventsOf(dumpsOf(journey));
    const json hint = findRecord(events, "game", "Game_Use_Props:Tips:Level_00010", "design");
    ASSERT_FALSE(hint.is_null());
    EXPECT_EQ(hint["params"]["value"], 1);
    EXPECT_FALSE(findRecord(events, "game", "L00010", "complete").is_null());
    int opens = 0;
    for (const json& e : events) {
        if (e["name"] != "ad_opened") continue;
        ++opens;
        EXPECT_EQ(e["params"]["ad_type"], "interstitial") << e;
    }
    EXPECT_GT(opens, 0) << "an interstitial came between the levels";
    EXPECT_FALSE(findRecord(events, "game", "ADInterstitial:Open:admob", "design").is_null());
}

// A failed friends query is reported by the open friends' board that asked for it. Having looked at that
// board once, a player who wins offline is not told of the failed query behind the rank check: no
// leaderboard screen is open to report it.
TEST(Reports, AFailedFriendsQueryIsReportedOnlyByTheOpenBoardThatAskedForIt) {
    const std::string toBoards = signedInStart(50, 900, 200) +
                                 "tap UIOptions/btnClose\nwait 1\n"
                                 "tap UIHome/btnRank\ntap UIRank/btnNewBoard\nwait 3\n";
    Journey asked("reports-friends-asked");
    ASSERT_EQ(asked.play(toBoards + "offline on\ntap UIRankNew/alltime_friend_Btn\nwait 3\ndump\n"), 0)
        << asked.errors();
    const auto askedDumps = dumpsOf(asked);
    ASSERT_EQ(askedDumps.size(), 1u);
    EXPECT_TRUE(opened(askedDumps[0], "UINet")) << askedDumps[0]["open"];

    Journey quiet("reports-friends-offline");
    ASSERT_EQ(quiet.play(toBoards + "tap UIRankNew/alltime_friend_Btn\nwait 4\n"
                                    "tap UIRankNew/exit_btn\ntap UIRank/btnBack\nwait 1\n"
                                    "offline on\ntap UIHome/btnStarGame\nwait 1.5\nsolve\nwait 3\ndump\n"),
              0)
        << quiet.errors();
    const auto dumps = dumpsOf(quiet);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["profile"]["checkTag"], 2) << "the win's check asked for the friends";
    EXPECT_FALSE(opened(dumps[0], "UINet")) << dumps[0]["open"];
}

// A rise found two levels ahead waits through the wins before it: the checks after them leave it be,
// and on its own level the bubble shows it.
TEST(Reports, AnArmedRankRiseSurvivesTheWinsBeforeItsLevelAndShowsThere) {
    LiveGame game("reports-rank-rise");
    const std::string profile =
        R"({"needGuide": false, "levelProcress": 20, "accumPerMonth": 50, "shouldShowLevelUpNotice": true, )"
        R"("noticeTag": 3, "noticeLevel": 22, "noticeState": -1, "lastIndex_MonthWorld": 2150, )"
        R"("targetIndex_MonthWorld": 150, "lastLoginMonth": "2027:1"})";
    ASSERT_EQ(game.play("clock 2027-01-07T12:00:00\nprofile " + profile + "\n" + kCloudOn +
                        "\nstart\ndismiss\nplay 2\nwait 1\n"),
              0)
        << game.errors();
    const GameUser& user = GameUser::Instance();
    EXPECT_EQ(user.levelProcress, 22);
    EXPECT_TRUE(user.shouldShowLevelUpNotice);
    EXPECT_EQ(user.noticeTag, 3);
    EXPECT_EQ(user.noticeLevel, 22);
    ASSERT_GE(user.noticeState, 0) << "armed as its level opened";

    const engine::Node& bubble = UIControl::selfInstance->uISideBubbleTip->node();
    bool shown = false;
    for (auto answers = game.host().missingAnswers(); !answers.empty() && !shown;
         answers = game.host().missingAnswers()) {
        ASSERT_EQ(game.play("swipe " + answers.front() + "\nwait 0.5\n"), 0) << game.errors();
        shown = bubble.activeSelf();
    }
    if (!shown) {
        ASSERT_EQ(game.play("wait 1\n"), 0) << game.errors();
        shown = bubble.activeSelf();
    }
    EXPECT_TRUE(shown);
}

} // namespace
