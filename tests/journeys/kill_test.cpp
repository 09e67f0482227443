#include "cloud_road.h"
#include "journey.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace {

using nlohmann::json;

const std::string kReturning = R"(profile {"needGuide": false})";

// What a kill may not take back: everything the last frame had finished.
constexpr const char* kDurable[] = {"levelProcress", "GameMoney", "Brilliance", "answerWord",
                                    "piggyBankMoney"};

json lastProfile(const Journey& journey) {
    const auto dumps = dumpsOf(journey);
    return dumps.empty() ? json{} : dumps.back()["profile"];
}

// Where a round of play stops before the kill: on the board, inside a victory, or a level further on.
std::string momentOfPlay(std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_int_distribution<int> tenths(1, 30);
    const std::string wait = "wait " + std::to_string(tenths(random) / 10.0) + "\n";
    switch (kind(random)) {
    case 0:
        return wait;
    case 1:
        return "dismiss\nsolve\n" + wait; // a pop-up over the board is closed first
    default:
        return "play 1\n" + wait;
    }
}

// A short run by default; LETTERWING_KILLS asks for the long one.
int killRounds() {
    const char* text = std::getenv("LETTERWING_KILLS");
    const int rounds = text ? std::atoi(text) : 0;
    return rounds > 0 ? rounds : 12;
}

} // namespace

TEST(Kill, AKillAtAnyMomentOfPlayLosesNothingTheLastFrameFinished) {
    Journey journey("kills");
    std::mt19937 random(2027);
    json before;
    for (int round = 0, rounds = killRounds(); round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const std::string script = (round == 0 ? kReturning + "\n" : "") +
                                   "start\ndump\ndismiss\ntap btnStarGame\nwait 2\n" + momentOfPlay(random) +
                                   "dump\nkill\n";
        ASSERT_EQ(journey.playUntilKilled(script), 0) << journey.errors();
        const auto dumps = dumpsOf(journey);
        ASSERT_GE(dumps.size(), 2u);
        // The dump right after the restart shows what reached the disk before the last kill.
        const json& restarted = dumps[dumps.size() - 2]["profile"];
        if (!before.is_null()) {
            for (const char* field : kDurable)
                EXPECT_EQ(restarted[field], before[field]) << field;
        }
        before = dumps.back()["profile"];
    }
    EXPECT_GT(before["levelProcress"].get<int>(), 0) << "the rounds won levels";
}

// A bought piggy bank is paid exactly once, wherever the purchase is cut off.
TEST(Kill, APurchaseCutOffAtAnyStepIsPaidAtMostOnce) {
    struct Step {
        const char* name;
        const char* commands;
        bool bought; // the store has charged
    };
    const Step steps[] = {
        {"sheet open", "tap btnPiggyBank\nwait 1\ntap btnBuy\nwait 1\n", false},
        {"just bought", "tap btnPiggyBank\nwait 1\ntap btnBuy\nwait 1\ntap StoreSheet/buy\n", true},
        {"result open", "tap btnPiggyBank\nwait 1\ntap btnBuy\nwait 1\ntap StoreSheet/buy\nwait 2\n", true},
        {"collected",
         "tap btnPiggyBank\nwait 1\ntap btnBuy\nwait 1\ntap StoreSheet/buy\nwait 2\ndismiss\nwait 2\n", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Journey journey("kill-purchase");
        const std::string profile =
            R"(profile {"needGuide": false, "ShowPiggyBank": true, "piggyBankMoney": 1450})";
        ASSERT_EQ(journey.playUntilKilled(profile + "\nstart\ndump\n" + step.commands + "kill\n"), 0)
            << journey.errors();
        const int coins = dumpsOf(journey).front()["profile"]["GameMoney"].get<int>();
        // After the restart, whatever is pending is shown and collected; then the game is played on.
        ASSERT_EQ(journey.play("start\nwait 2\ndismiss\nwait 2\ndump\nkill\n"), 0) << journey.errors();
        ASSERT_EQ(journey.play("start\nwait 2\ndismiss\nwait 2\ndump\n"), 0) << journey.errors();
        const json paid = lastProfile(journey);
        EXPECT_EQ(paid["GameMoney"].get<int>(), coins + (step.bought ? 1450 : 0));
    }
}

// A restore cut off at any moment leaves either the progress the device had or the backup's, whole.
TEST(Kill, ARestoreCutOffAtAnyMomentLeavesOneWholeProfile) {
    Journey journey("kill-restore");
    ASSERT_EQ(journey.play("profile " + player(150, 5000, 900) + "\n" + kCloudOn + "\nstart\ndismiss\n" +
                           signIn(true) + "tap UIOptions/btnUpLoad\nwait 2\ndump\n"),
              0)
        << journey.errors();
    const json backup = lastProfile(journey);
    std::mt19937 random(2028);
    std::uniform_int_distribution<int> frames(0, 40); // the restore takes a few frames

    for (int round = 0, rounds = std::max(3, killRounds() / 4); round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The device moves on past its backup, then restores it and is killed on the way.
        ASSERT_EQ(journey.play("start\ndismiss\ntap btnStarGame\nwait 2\nsolve\nwait 3\n"), 0)
            << journey.errors();
        ASSERT_EQ(journey.play("start\ndump\n"), 0) << journey.errors();
        const json ahead = lastProfile(journey);
        ASSERT_EQ(journey.playUntilKilled(
                      "start\ndismiss\ntap UIHome/btnSetting\ntap UIOptions/btnDownLoad\nwait " +
                      std::to_string(frames(random) / 60.0) + "\nkill\n"),
                  0)
            << journey.errors();
        ASSERT_EQ(journey.play("start\ndump\n"), 0) << journey.errors();
        const json after = lastProfile(journey);
        const json& whole = after["levelProcress"] == backup["levelProcress"] ? backup : ahead;
        for (const char* field : {"levelProcress", "GameMoney", "Brilliance"})
            EXPECT_EQ(after[field], whole[field]) << field;
    }
}
