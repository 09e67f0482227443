/*
 * Scripts the home screen as a player would use it and checks the state the game prints. A test
 * joins command lines into one text, has Journey play it, and reads the JSON lines left by `dump`
 * through dumpsOf, so an index into the dumps matches the position of a `dump` command in the
 * script. Settings such as the clock, profile and remote mail come before `start`. A Journey keeps
 * both its data folder and its output between plays, so a second play meets the stored profile and
 * its dumps follow the earlier ones.
 */
#include "journey.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// The start-up pop-ups home may open, by the names of their dialogs.
const std::vector<std::string> kPopUps{
    "UIEmail",           "UITips",    "UIPVP_PostEnd",    "UIPVP_Poster", "UIActivity1_Poster",
    "UIPrompt_Facebook", "UIOptions", "UICrossTip_Poster"};

// The same id stands as user_id in the bundle that mail() builds; change the two together.
const std::string kDevice = "pref ta_device_id device-a\n";
// A fixed clock keeps the outcome from depending on the day the tests run.
const std::string kThursday = "clock 2027-01-07T12:00:00\n";
// Home is shown again when the player leaves a board by its back button.
const std::string kNextVisit = "tap btnStarGame\nwait 2\ntap btnBack\nwait 1\n";

// Gives one `remote` script line, newline included, that offers a reward bundle. `order` is the
// number the profile lists under Distribution_of_rewards once the mail has paid, so a test that
// offers the same order again can look for a second payment.
std::string mail(int order, int coin, int hint) {
    const json bundle = {{"Bundle_1",
                          {{"order_id", order},
                           {"user_id", "device-a"},
                           {"coin", coin},
                           {"hint", hint},
                           {"hummer", 0},
                           {"rocket", 0},
                           {"removeAd", false}}}};
    // The bundle is dumped to text first and that text becomes a string value, so it is JSON
    // inside JSON with its quotes escaped. dump() without an indent adds no line breaks, which
    // keeps the command on one script line.
    return "remote " + json{{"Distribution_of_rewards", bundle.dump()}}.dump() + "\n";
}

// Keeps the dump's order and drops names that are not in kPopUps, such as UIHome. A pop-up missing
// from that list would go unnoticed here, so a new one has to be added there.
std::vector<std::string> popUpsOpen(const json& dump) {
    std::vector<std::string> open;
    for (const auto& name : dump["open"]) {
        if (std::find(kPopUps.begin(), kPopUps.end(), name) != kPopUps.end()) open.push_back(name);
    }
    return open;
}

TEST(Home, OpensItsDuePopUpsOnePerVisitInTheirOrder) {
    Journey journey("popups");
    const std::string profile =
        R"(profile {"needGuide": false, "showQuoteTip": true, "quoteGuideMode": "B", "quoteNeedGuide": true, )"
        R"("shouldShowSpellEndPoster": true, "isShouldShowFBLoginGuide": true})"
        "\n";
    // Each pop-up is closed by its own way out before home is visited again.
    const std::string closers[] = {
        "dismiss\n",
        "dismiss\n",
        "tap UIPVP_PostEnd/Continue_Btn\nwait 2\ntap UIPVP_Reawards/collectBtn\nwait 3\n",
        "dismiss\n",
    };
    // The first dump is taken on arrival, then each of the four closers is followed by another
    // visit and dump, which makes five. The fifth visit finds nothing left to open, hence the
    // empty last entry in `expected`.
    std::string script = kThursday + profile + kDevice + mail(7, 300, 2) + "start\nwait 1\ndump\n";
    for (const std::string& close : closers)
        script += close + kNextVisit + "dump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();

    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 5u);
    const std::vector<std::vector<std::string>> expected{
        {"UIEmail"}, {"UITips"}, {"UIPVP_PostEnd"}, {"UIPrompt_Facebook"}, {}};
    for (std::size_t visit = 0; visit < dumps.size(); ++visit) {
        SCOPED_TRACE("visit " + std::to_string(visit + 1));
        EXPECT_EQ(dumps[visit]["stack"].front(), "UIHome");
        EXPECT_EQ(popUpsOpen(dumps[visit]), expected[visit]);
    }
    // A check that finds the token taken keeps its condition for a later visit.
    const json& first = dumps.front()["profile"];
    EXPECT_TRUE(first["showQuoteTip"].get<bool>());
    EXPECT_TRUE(first["shouldShowSpellEndPoster"].get<bool>());
    EXPECT_TRUE(first["isShouldShowFBLoginGuide"].get<bool>());
    const json& last = dumps.back()["profile"];
    // By the last visit the pop-ups have had their turn, and their conditions must be used up.
    EXPECT_FALSE(last["showQuoteTip"].get<bool>());
    EXPECT_FALSE(last["shouldShowSpellEndPoster"].get<bool>());
    EXPECT_FALSE(last["isShouldShowFBLoginGuide"].get<bool>());
}

// The mail pays when it opens; a kill while it is on screen must not pay it again at the restart.
TEST(Home, ARewardMailIsPaidOnceAcrossAKillAndLaterVisits) {
    Journey journey("mail");
    // Both runs get this, so the restart is offered order 41 again. The profile line is left to
    // the first run alone; the second has to rely on what was stored.
    const std::string setUp = kThursday + kDevice + mail(41, 300, 2);
    ASSERT_EQ(journey.playUntilKilled(setUp + "profile {\"needGuide\": false}\nstart\nwait 1\ndump\nkill\n"),
              0)
        << journey.errors();
    // Copied, not bound by reference: the vector dumpsOf returns is gone at the end of this
    // statement.
    const json opened = dumpsOf(journey).back();
    EXPECT_EQ(popUpsOpen(opened), std::vector<std::string>{"UIEmail"});
    // 300 is the mail's coin; 200 is the balance without it. A second payment would show as 800.
    EXPECT_EQ(opened["profile"]["GameMoney"], 200 + 300);
    EXPECT_EQ(opened["profile"]["Distribution_of_rewards"], json::array({41}));
    // Only the later visits' equality with this count matters, so the starting number of hints
    // need not be known.
    const int hints = opened["profile"]["promoteTip"].get<int>();

    ASSERT_EQ(journey.play(setUp + "start\nwait 1\ndump\n" + kNextVisit + "dump\n"), 0) << journey.errors();
    const auto dumps = dumpsOf(journey); // the killed run's dump comes first
    ASSERT_EQ(dumps.size(), 3u);
    for (const json& dump : std::vector<json>(dumps.begin() + 1, dumps.end())) {
        EXPECT_TRUE(popUpsOpen(dump).empty()) << dump["open"];
        EXPECT_EQ(dump["profile"]["GameMoney"], 200 + 300);
        EXPECT_EQ(dump["profile"]["promoteTip"], hints);
        EXPECT_EQ(dump["profile"]["Distribution_of_rewards"], json::array({41}));
    }
}

// What the back key does on each screen that has a name on the stack: close it, or nothing.
TEST(Home, TheBackKeyClosesTheScreensThatTakeItAndLeavesTheOthers) {
    struct Case {
        const char* name;
        std::string setUp;   // before start
        std::string reach;   // after start
        const char* top;     // the screen the back key meets
        const char* topThen; // the top once it has acted
    };
    // With the guide no longer due, `start` lands on home and not in the guide.
    const std::string returning = "profile {\"needGuide\": false}\n";
    const std::string quoteTip =
        R"(profile {"needGuide": false, "showQuoteTip": true, "quoteGuideMode": "B", "quoteNeedGuide": true})"
        "\n";
    const std::string piggyBank = R"(profile {"needGuide": false, "ShowPiggyBank": true})"
                                  "\n";
    // Where the last two names are equal, the back key is expected to do nothing.
    const Case cases[] = {
        {"board", returning, "tap btnStarGame\nwait 2\n", "UIGame", "UIGame"},
        {"level select", returning, "tap btnLevel\nwait 1\n", "UILevel", "UIHome"},
        {"options", returning, "tap btnSetting\nwait 1\n", "UIOptions", "UIHome"},
        {"quote tip", quoteTip, "wait 1\n", "UITips", "UIHome"},
        {"piggy bank", piggyBank, "tap btnPiggyBank\nwait 1\n", "UIPiggyBank", "UIHome"},
        {"reward mail", returning + kDevice + mail(3, 10, 0), "wait 1\n", "UIEmail", "UIEmail"},
        {"daily gift", returning, "tap btnDailyGift\nwait 1\n", "UIDailyRewards", "UIDailyRewards"},
        {"home", returning, "wait 1\n", "UIHome", "UIHome"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Journey empties its folder, so no case inherits the profile of the one before.
        Journey journey("back");
        ASSERT_EQ(journey.play(kThursday + c.setUp + "start\n" + c.reach + "dump\nback\nwait 1\ndump\n"), 0)
            << journey.errors();
        const auto dumps = dumpsOf(journey);
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0]["stack"].back(), c.top);
        EXPECT_EQ(dumps[1]["stack"].back(), c.topThen);
        EXPECT_FALSE(dumps[1]["stack"].empty());
    }
}

// A newcomer's road: loading, the guided level, a few levels, home, the level select, a replay of an
// earlier level and the options, each by its own buttons.
TEST(Home, ANewcomerGoesFromTheGuideThroughLevelsToAReplayAndTheOptions) {
    Journey journey("newcomer");
    // No profile line is given, so the guide opens first. `solve` wins its level and `play 4` adds
    // four more, giving the progress of 5 expected in the second dump.
    ASSERT_EQ(journey.play(kThursday +
                           "start\nwait 0.5\ndump\nsolve\nplay 4\nwait 1\ndump\n"
                           "tap btnBack\nwait 1.5\ndump\ntap btnLevel\nwait 1.5\ndump\n"
                           "tap UILevel/ItemLevelSeries/cell0\nwait 2\ndump\nsolve\nwait 3\n"
                           "dismiss\ntap btnNext\nwait 3\ndismiss\ndump\ntap btnBack\nwait 1.5\n"
                           "tap btnSetting\nwait 1\ntap btnMusic\nwait 0.5\ndump\nback\nwait 1\ndump\n"),
              0)
        << journey.errors();
    const auto dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 8u);
    // Both helpers index the dumps unchecked and rely on the size assertion above.
    const auto top = [&](std::size_t i) { return dumps[i]["stack"].back().get<std::string>(); };
    const auto progress = [&](std::size_t i) { return dumps[i]["profile"]["levelProcress"].get<int>(); };
    EXPECT_EQ(top(0), "UIGameGuide");
    EXPECT_EQ(top(1), "UIGame");
    EXPECT_EQ(progress(1), 5);
    EXPECT_EQ(dumps[2]["stack"], json::array({"UIHome"}));
    EXPECT_EQ(top(3), "UILevel");
    EXPECT_EQ(top(4), "UIGame");
    EXPECT_EQ(dumps[4]["level"]["letters"], "IST") << "level 5, the first of its section";
    EXPECT_EQ(progress(4), 5) << "a replay leaves the progress alone";
    EXPECT_EQ(top(5), "UIGame");
    EXPECT_NE(dumps[5]["level"]["letters"], "IST") << "the replay's next is the progress level";
    EXPECT_EQ(progress(5), 5);
    EXPECT_EQ(top(6), "UIOptions");
    EXPECT_EQ(dumps[7]["stack"], json::array({"UIHome"}));
}

} // namespace
