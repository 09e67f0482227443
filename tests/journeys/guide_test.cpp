#include "journey.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

std::vector<json> dumps(const Journey& journey) {
    std::vector<json> out;
    std::istringstream lines(journey.output());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{")) out.push_back(json::parse(line, nullptr, false));
    return out;
}

bool opened(const json& dump, const std::string& name) {
    const auto open = dump["open"].get<std::vector<std::string>>();
    return std::find(open.begin(), open.end(), name) != open.end();
}

// From the guide on through 25 levels: the ends of the first four sections, the first chapter's among
// them, and the level gifts on the way.
TEST(Guide, ANewPlayerSwipesWhoAndHowThenNextLeadsOntoTheBoardAndOnThroughTheFirstSections) {
    Journey journey("guide-road");
    ASSERT_EQ(journey.play("start\ndump\nswipe WHO\nwait 1\nswipe HOW\ndump\n"
                           "tap UIGameGuide/btnNext\nwait 1.5\ndump\nplay 24\ndump\n"),
              0)
        << journey.errors();
    const std::vector<json> seen = dumps(journey);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0]["stack"], json::array({"UIGameGuide"}));
    EXPECT_TRUE(seen[0]["profile"]["needGuide"].get<bool>());
    // The win is booked and stored at once, before Next.
    EXPECT_FALSE(seen[1]["profile"]["needGuide"].get<bool>());
    EXPECT_EQ(seen[1]["profile"]["levelProcress"], 1);
    // The first level on the board brings the hint's first-time tip over it.
    EXPECT_EQ(seen[2]["stack"], json::array({"UIGame", "UITips"}));
    EXPECT_TRUE(seen[2]["profile"]["firstShowTip"].get<bool>());
    EXPECT_FALSE(opened(seen[2], "UIGameGuide"));
    EXPECT_FALSE(seen[2]["level"]["answers"].empty());
    EXPECT_EQ(seen[3]["profile"]["levelProcress"], 25);
    EXPECT_GE(seen[3]["profile"]["giftIndex"].get<int>(), 3);
    EXPECT_GT(seen[3]["profile"]["GameMoney"].get<int>(), seen[2]["profile"]["GameMoney"].get<int>());
    EXPECT_EQ(seen[3]["stack"].back(), "UIGame");
}

TEST(Guide, PlayTakesANewPlayerThroughTheGuideAndARestartOpensHome) {
    Journey journey("guide-restart");
    ASSERT_EQ(journey.play("start\nplay 2\ntap UIGame/btnBack\nwait 1\ndump\n"), 0) << journey.errors();
    ASSERT_EQ(journey.play("start\nwait 0.5\ndump\n"), 0) << journey.errors();
    const std::vector<json> seen = dumps(journey);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]["stack"], json::array({"UIHome"}));
    EXPECT_EQ(seen[1]["stack"], json::array({"UIHome"}));
    EXPECT_EQ(seen[1]["profile"]["levelProcress"], 2);
}

// Back leaves the guide for home and keeps it due; levels won on the board from there end it for good.
TEST(Guide, BackGoesHomeAndTheGuideNeverComesBackPastTheFirstLevel) {
    Journey journey("guide-back");
    ASSERT_EQ(journey.play("start\ntap UIGameGuide/btnBack\nwait 1\ndump\n"), 0) << journey.errors();
    ASSERT_EQ(journey.play("start\nwait 0.5\ndump\ntap UIGameGuide/btnBack\nwait 1\nplay 2\n"), 0)
        << journey.errors();
    ASSERT_EQ(journey.play("start\nwait 0.5\ndump\n"), 0) << journey.errors();
    const std::vector<json> seen = dumps(journey);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0]["stack"], json::array({"UIHome"}));
    EXPECT_FALSE(opened(seen[0], "UIGameGuide"));
    EXPECT_TRUE(seen[0]["profile"]["needGuide"].get<bool>());
    EXPECT_EQ(seen[1]["stack"], json::array({"UIGameGuide"}));
    EXPECT_EQ(seen[2]["stack"], json::array({"UIHome"}));
    EXPECT_FALSE(seen[2]["profile"]["needGuide"].get<bool>());
    EXPECT_EQ(seen[2]["profile"]["levelProcress"], 2);
}

} // namespace
