#include "journey.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Level 10 (RAW, RAN, WARN) with two hints owned: the cells they reveal are the game's draws.
const std::string kTwoHints = "profile {\"needGuide\": false, \"levelProcress\": 9, \"promoteTip\": 2, "
                              "\"firstShowHummer\": true, \"firstShowRocket\": true}\n"
                              "start\ndismiss\ntap UIHome/btnStarGame\nwait 1.5\ndismiss\n"
                              "tap UIGame/btnTip\nwait 2\ntap UIGame/btnTip\nwait 2\ndump\n";

// A player past level 80, whose daily box may hold hints, hammers or coins.
const std::string kDailyBox =
    "clock 2027-01-05T09:00:00\n"
    "profile {\"needGuide\": false, \"levelProcress\": 120}\n"
    "start\ndismiss\ndump\ntap UIHome/btnDailyGift\nwait 2\ntap UIDailyRewards/box1\nwait 2\n"
    "tap UIDailyRewards/btnGiftReward\nwait 2\ndump\n";

std::vector<json> dumps(std::uint64_t seed, const std::string& script) {
    Journey journey("chance-" + std::to_string(seed));
    journey.seed = seed;
    EXPECT_EQ(journey.play(script), 0) << journey.errors();
    return dumpsOf(journey);
}

json revealedCells(std::uint64_t seed) {
    const auto seen = dumps(seed, kTwoHints);
    return seen.empty() ? json{} : seen.back()["profile"]["saveTip"];
}

// What the box gave, as the balances it raised.
std::string boxReward(std::uint64_t seed) {
    const auto seen = dumps(seed, kDailyBox);
    if (seen.size() != 2) return "no two dumps";
    std::string raised;
    for (const char* field : {"GameMoney", "promoteTip", "promoteHummer"})
        if (seen[1]["profile"][field] != seen[0]["profile"][field]) raised += field;
    return raised;
}

} // namespace

// Each launch seeds the game's chance afresh: other seeds reveal other cells, one seed the same ones.
TEST(Chance, OtherSeedsRevealOtherHintCellsAndOneSeedRepeats) {
    std::set<json> revealed;
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const json cells = revealedCells(seed);
        ASSERT_EQ(cells.size(), 2u) << seed;
        revealed.insert(cells);
    }
    EXPECT_GT(revealed.size(), 2u) << "five launches drew the hint cells " << json(revealed).dump();
    EXPECT_EQ(revealedCells(4), revealedCells(4));
}

TEST(Chance, OtherSeedsOpenOtherDailyBoxesAndOneSeedRepeats) {
    std::set<std::string> rewards;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const std::string reward = boxReward(seed);
        EXPECT_TRUE(reward == "GameMoney" || reward == "promoteTip" || reward == "promoteHummer") << reward;
        rewards.insert(reward);
    }
    EXPECT_GT(rewards.size(), 1u) << *rewards.begin();
    EXPECT_EQ(boxReward(3), boxReward(3));
}
