#include "journey.h"

#include <gtest/gtest.h>

namespace {

using json = nlohmann::json;

struct Player {
    const char* name;
    const char* profile;
};

// A newcomer, a player in the middle of the board and one far on, short of coins.
constexpr Player kPlayers[] = {
    {"new", "{}"},
    {"mid", R"({"needGuide": false, "levelProcress": 40, "GameMoney": 900})"},
    {"late", R"({"needGuide": false, "levelProcress": 300, "GameMoney": 20, "ShowPiggyBank": true})"},
};

// A Tuesday, a weekend day and the last minutes of a month.
constexpr const char* kDays[] = {"2027-01-05T12:00:00", "2027-01-09T12:00:00", "2027-01-31T23:58:00"};

// Counts a player spends; none may go below zero, whatever is pressed.
constexpr const char* kBalances[] = {"GameMoney",     "quoteTips",     "promoteTip",
                                     "promoteHummer", "promoteRocket", "piggyBankMoney"};

} // namespace

TEST(Monkey, RandomInputNeitherBreaksTheGameNorDrivesABalanceNegative) {
    for (const Player& player : kPlayers) {
        for (const char* day : kDays) {
            SCOPED_TRACE(std::string{player.name} + " on " + day);
            Journey journey(std::string{"monkey-"} + player.name);
            const std::string script =
                std::string{"clock "} + day + "\nprofile " + player.profile + "\nstart\nmonkey 1000\ndump\n";
            ASSERT_EQ(journey.play(script), 0) << journey.errors();
            const auto dumps = dumpsOf(journey);
            ASSERT_FALSE(dumps.empty());
            const json& dump = dumps.back();
            for (const char* balance : kBalances)
                EXPECT_GE(dump["profile"].value(balance, 0), 0) << balance;
        }
    }
}
