#include "foundation/app/ui_control.h"
#include "journey.h"
#include "live_game.h"
#include "meta/butterfly/butter_fly3d.h"
#include "meta/butterfly/tree_base.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {

using nlohmann::json;

// On a Tuesday of a run, two butterflies wait to hatch in the meadow. Each of kinds 0 to 2 is owned
// small and medium, and a seventh butterfly draws from those kinds, so the first hatch merges twice; it
// also grows the tree. The second hatch merges nothing. The book then lists what the tree holds.
TEST(ButterflyRoad, ATuesdaysPupaeHatchMergeGrowTheTreeAndFillTheBook) {
    Journey journey("butterflies");
    const std::string script =
        "clock 2027-01-05T12:00:00\n"
        R"(profile {"needGuide": false, "levelProcress": 80, "NewActivitySaveDay": [7, 6], )"
        R"("InActivityCollectPupa": 12, "ActivityCollectButterfly": 2, "pupaCount": 52, "nextButterId": 9, )"
        R"("butterflyId": [0, 1, 2, 3, 4, 5], "butterflyKind": [0, 1, 2, 0, 1, 2], )"
        R"("butterflyLevel": [0, 0, 0, 1, 1, 1], "butterflyName": ["", "", "", "", "", ""]})"
        "\nstart\n"
        "tap UIHome/butterflyIcon\n"
        "wait 1\ndump\n"
        "tap UIActivityNewPupa/btnHatch\n"
        "tap UIActivityButterfly_Merge/btnMerge\n"
        "wait 1\ndump\n"
        "tap UIActivityButterfly_Merge/btnMerge\n"
        "tap UIActivityNewPupa/btnHatch\n"
        "wait 6\ndump\n"
        "tap UIButterfly/btnButterflyMap\n"
        "wait 1\ndump\n"
        "back\nwait 1\nback\nwait 1\ndump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 5u);
    auto open = [](const json& dump, const char* dialog) {
        const auto& list = dump["open"];
        return std::find(list.begin(), list.end(), dialog) != list.end();
    };

    EXPECT_EQ(dumps[0]["stack"].back(), "UIActivityNewPupa");
    EXPECT_EQ(dumps[1]["stack"].back(), "uIActivityButterfly_Merge") << "the first merge step";

    const json& grown = dumps[2]["profile"];
    EXPECT_EQ(grown["ActivityCollectButterfly"], 0);
    EXPECT_EQ(grown["nextButterId"], 11);
    EXPECT_EQ(grown["TreeLevel"], 2);
    const auto levels = grown["butterflyLevel"].get<std::vector<int>>();
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 2), 1) << "one butterfly grew large";
    EXPECT_EQ(levels.size(), 6u); // two used up by the merges, two hatched
    EXPECT_EQ(dumps[2]["stack"].back(), "UIButterfly");

    EXPECT_EQ(dumps[3]["stack"].back(), "uIBurtterflyMap");
    EXPECT_TRUE(open(dumps[3], "UIBurtterflyMap"));
    EXPECT_EQ(dumps[4]["stack"].back(), "UIHome");
    EXPECT_FALSE(open(dumps[4], "UIButterfly"));
}

// A run that has found no pupa yet opens with the event's poster; its play button starts a board once
// the poster has closed.
TEST(ButterflyRoad, TheFirstVisitOfARunShowsThePosterWhosePlayStartsABoard) {
    Journey journey("butterfly-poster");
    const std::string script = "clock 2027-01-05T12:00:00\n"
                               R"(profile {"needGuide": false, "levelProcress": 80})"
                               "\nstart\nwait 1\ndump\ntap UIActivity1_Poster/btnSatr\nwait 2\ndump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["stack"].back(), "uIActivity1_Poster");
    EXPECT_EQ(dumps[1]["stack"].back(), "UIGame");
}

// The profile page's scene buttons open that place's screen over the page; play from there closes both
// and starts a board.
TEST(ButterflyRoad, TheProfilePagesSceneButtonsOpenTheirPlaceAndPlayStartsABoard) {
    Journey journey("butterfly-profile");
    const std::string script =
        "clock 2027-01-05T12:00:00\n"
        R"(profile {"needGuide": false, "levelProcress": 80, "isShowAvaterandRank": true, "isShowRename": false, )"
        R"("InActivityCollectPupa": 1, "NewActivitySaveDay": [7, 6]})"
        "\nstart\ndismiss\ntap UIHome/btnAvater\nwait 2\ntap UIActivityEntry/btnButterFlyMode\nwait 1\n"
        "tap UIActivityEntry/btnActivity_3\nwait 2\ndump\nshot /tmp/meta2-profile-scene.png\n"
        "tap UIButterfly/btnBack\nwait 2\ndump\n"
        "tap UIActivityEntry/btnActivity_1\nwait 2\ntap UIButterfly/btnStar\nwait 3\ndump\n";
    ASSERT_EQ(journey.play(script), 0) << journey.errors();
    const std::vector<json> dumps = dumpsOf(journey);
    ASSERT_EQ(dumps.size(), 3u);
    const json placeOpen = json::array({"UIHome", "uIActivityEntry", "UIButterfly"});
    EXPECT_EQ(dumps[0]["stack"], placeOpen);
    EXPECT_EQ(dumps[1]["stack"], json::array({"UIHome", "uIActivityEntry"})) << "the page waits underneath";
    EXPECT_EQ(dumps[2]["stack"].back(), "UIGame");
    const auto& open = dumps[2]["open"];
    EXPECT_EQ(std::find(open.begin(), open.end(), "UIActivityEntry"), open.end());
}

// The place on screen, once its butterflies are built.
const TreeBase* placeOnScreen() {
    const UIControl* control = UIControl::selfInstance;
    return control && control->butterflyActivityBase ? control->butterflyActivityBase->_curScene : nullptr;
}

// A press held on the place starts its long press, which sends every butterfly flying; the same press
// on the screen's play button, held or dragged off it, stays with the button.
TEST(ButterflyRoad, APressOnAButtonOfTheScreenDoesNotReachThePlace) {
    LiveGame game("butterfly-hold");
    ASSERT_EQ(
        game.play(
            "clock 2027-01-05T12:00:00\n"
            R"(profile {"needGuide": false, "levelProcress": 80, "NewActivitySaveDay": [7, 6], )"
            R"("InActivityCollectPupa": 1, "butterflyId": [0, 1, 2, 3], "butterflyKind": [0, 1, 2, 0], )"
            R"("butterflyLevel": [0, 0, 0, 1], "butterflyName": ["", "", "", ""]})"
            "\nstart\ntap UIHome/butterflyIcon\nwait 3\n"),
        0)
        << game.errors();
    const TreeBase* place = placeOnScreen();
    ASSERT_TRUE(place && place->_currentTree);
    playtest::GameHost& host = game.host();
    const auto play = host.centreOf("UIButterfly/btnStar");
    ASSERT_TRUE(play.has_value());
    const playtest::Point below{play->x, play->y + 40};
    const playtest::Point sky{host.screenSize().x * 0.5f, host.screenSize().y * 0.45f};
    const std::string moment = "wait 0.2\n";

    host.pointerDown(*play);
    ASSERT_EQ(game.play(moment), 0) << game.errors();
    EXPECT_FALSE(place->_currentTree->isLongPress);
    host.pointerMove(below);
    ASSERT_EQ(game.play(moment), 0);
    EXPECT_FALSE(place->_currentTree->isLongPress);
    host.pointerUp(below);
    ASSERT_EQ(game.play(moment), 0);
    EXPECT_EQ(UIControl::selfInstance->UIStack.back(), "UIButterfly") << "released off the button: no play";

    host.pointerDown(sky);
    ASSERT_EQ(game.play(moment), 0);
    EXPECT_TRUE(place->_currentTree->isLongPress);
    host.pointerUp(sky);
}

// A Tuesday's board: level 6 hides three pupae, the last three of a bar of twenty. Won, they make a
// butterfly to hatch; the meadow owns every kind small, so it merges into a medium one, and its tenth
// butterfly grows the tree a stage, keeping every butterfly on a perch of the grown tree.
TEST(ButterflyRoad, PupaeWonOnATuesdaysBoardHatchMergeAndGrowTheTree) {
    LiveGame game("butterfly-tuesday");
    const std::string script =
        "clock 2027-01-05T12:00:00\n"
        R"(profile {"needGuide": false, "levelProcress": 5, "butterflyLockIndex": 0, )"
        R"("NewActivitySaveDay": [7, 6], "OpenActivityLevelIndex": 0, "InActivityCollectPupa": 17, )"
        R"("ActivityCollectButterfly": 0, "nextButterId": 9, )"
        R"("butterflyId": [0, 1, 2, 3, 4, 5, 6, 7, 8], "butterflyKind": [0, 1, 2, 3, 4, 5, 6, 7, 8], )"
        R"("butterflyLevel": [0, 0, 0, 0, 0, 0, 0, 0, 0], "butterflyName": ["", "", "", "", "", "", "", "", ""]})"
        "\nstart\ndismiss\ntap UIHome/btnStarGame\nwait 1.5\ndump\n"
        "solve\nwait 6\ndump\n"
        "dismiss\ntap UIGame/victoryButterfly/btnButterfly\nwait 1\ndump\n"
        "tap UIActivityNewPupa/btnHatch\n"
        "tap UIActivityButterfly_Merge/btnMerge\nwait 8\ndump\n";
    ASSERT_EQ(game.play(script), 0) << game.errors();
    std::vector<json> dumps;
    std::istringstream lines(game.output());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{")) dumps.push_back(json::parse(line, nullptr, false));
    ASSERT_EQ(dumps.size(), 4u);

    EXPECT_EQ(dumps[0]["profile"]["pupaList"].size(), 3u) << "the board's pupae";
    const json& won = dumps[1]["profile"];
    EXPECT_EQ(won["ActivityCollectButterfly"], 1) << "twenty pupae make a butterfly";
    EXPECT_EQ(won["InActivityCollectPupa"], 0);
    EXPECT_EQ(won["TreeLevel"], 1);
    EXPECT_EQ(dumps[2]["stack"].back(), "UIActivityNewPupa");

    const json& grown = dumps[3]["profile"];
    EXPECT_EQ(grown["ActivityCollectButterfly"], 0);
    EXPECT_EQ(grown["nextButterId"], 10);
    EXPECT_EQ(grown["TreeLevel"], 2);
    const auto levels = grown["butterflyLevel"].get<std::vector<int>>();
    EXPECT_EQ(levels.size(), 9u) << "one small one merged into the new one";
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 1), 1);
    EXPECT_EQ(dumps[3]["stack"].back(), "UIButterfly");

    const TreeBase* place = placeOnScreen();
    ASSERT_TRUE(place && place->_currentTree);
    EXPECT_EQ(place->_currentTree, place->tree3Ds[2]) << "the grown stage is the one shown";
    std::vector<int> onTree;
    for (const auto* b : place->_currentTree->butterFlies) {
        onTree.push_back(b->selfId);
        EXPECT_NE(b->_targetSlot, nullptr);
    }
    std::sort(onTree.begin(), onTree.end());
    auto ids = grown["butterflyId"].get<std::vector<int>>();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(onTree, ids);
    EXPECT_TRUE(place->tree3Ds[1]->butterFlies.empty());
}

} // namespace
