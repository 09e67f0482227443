#include "board/ui_game.h"
#include "engine/ui/canvas.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "journey.h"
#include "live_game.h"
#include "screens/ui_top.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Whether a press on the top bar's shop button would reach it, or something lies over it.
bool shopTakesPress(const LiveGame& game) {
    const auto at = game.host().centreOf("UITop/btnShop");
    const auto hit = at ? game.host().nodeAt(*at) : std::nullopt;
    return hit && playtest::pathReaches(*hit, "UITop/btnShop");
}

int shownMoney() {
    return UIControl::selfInstance->uITop->shownMoney();
}

struct ScreenBox {
    glm::vec2 min, max;
};

ScreenBox onScreen(const engine::Node& node) {
    const engine::Canvas& canvas = *engine::Canvas::of(node);
    const engine::Rect rect = node.localRect();
    const glm::vec2 a = canvas.toScreen(node, rect.min), b = canvas.toScreen(node, rect.max);
    return {glm::min(a, b), glm::max(a, b)};
}

bool overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

long eventsNamed(const json& dump, const std::string& name) {
    return std::count_if(dump["events"].begin(), dump["events"].end(),
                         [&name](const json& event) { return event["name"] == name; });
}

// The lesson keeps the bar under its dimming: its shop takes no press. Leaving by the back button puts
// the bar back over home, where the newcomer can shop.
TEST(GuideTopBar, LiesUnderTheLessonAndComesBackOverHomeWhenTheGuideIsLeft) {
    LiveGame game("guide-top-bar");
    ASSERT_EQ(game.play("start\nwait 2\n"), 0) << game.errors();
    EXPECT_FALSE(shopTakesPress(game)) << "the shop opens over the lesson";
    ASSERT_EQ(game.play("tap UIGameGuide/btnBack\nwait 1\ntap UITop/btnShop\nwait 1\n"), 0) << game.errors();
    const auto& stack = UIControl::selfInstance->UIStack;
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), "UIShop");
}

// A guided level that opens a gift: its coins fly to the bar, which counts up only as they land, and the
// board that follows starts its level once.
TEST(GuideTopBar, AGuideGiftCountsUpAsItsCoinsLandAndTheBoardStartsOnce) {
    LiveGame game("guide-gift");
    ASSERT_EQ(game.play("start\nwait 1\n"), 0) << game.errors();
    // The shipped table has no gift at the first level: the guide's gift road needs one there.
    UIControl::selfInstance->levelGifts.front().level = 1;
    ASSERT_EQ(game.play("swipe WHO\nwait 1\nswipe HOW\ndump\n"), 0) << game.errors();
    const int before = shownMoney();
    ASSERT_EQ(game.play("tap UIGameGuide/btnNext\nwait 0.5\n"), 0) << game.errors();
    EXPECT_GT(GameUser::Instance().GameMoney, before) << "the gift is paid at Next";
    EXPECT_EQ(shownMoney(), before) << "the bar shows the gift before its coins land";
    ASSERT_EQ(game.play("wait 4\ndump\n"), 0) << game.errors();
    EXPECT_EQ(shownMoney(), GameUser::Instance().GameMoney);

    const std::vector<json> seen = dumpsOf(game);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(eventsNamed(seen[1], "game_start"), 1);
    EXPECT_EQ(seen[1]["stack"], json::array({"UIGame", "UITips"}));
}

// The victory that unlocks the quotes leads, with every unlocked quote played, to the chapter list; its
// locked row leads back to the board, which opens on its next level with the old victory put away.
TEST(QuoteChapterList, LeadsFromTheVictoryBackToTheBoardsNextLevel) {
    LiveGame game("quote-to-classic");
    ASSERT_EQ(game.play(R"(profile {"needGuide": false, "levelProcress": 21, "quoteLevelProcess": 4, )"
                        R"("quoteNeedGuide": false})"
                        "\nstart\ndismiss\ntap UIHome/btnStarGame\nwait 2\nsolve\nwait 4\ndismiss\n"
                        "tap UIGame/uIGameQuoteBtn\nwait 1\ndump\ntap UILevels_Challenge/btnClassic\n"
                        "wait 2\ndump\n"),
              0)
        << game.errors();
    const std::vector<json> seen = dumpsOf(game);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]["stack"].back(), "UILevelChallenge");
    EXPECT_EQ(seen[1]["stack"].back(), "UIGame");
    EXPECT_EQ(eventsNamed(seen[1], "game_start"), 1);
    const auto& events = seen[1]["events"];
    const auto back = std::find_if(events.begin(), events.end(),
                                   [](const json& event) { return event["name"] == "quote_to_classic"; });
    ASSERT_NE(back, events.end());
    EXPECT_EQ((*back)["params"]["start_type"], "quote_level_page");
    EXPECT_EQ((*back)["params"]["cur_quote_levels_process"], "n000004");
    const engine::Node& board = UIControl::selfInstance->uIGame->node();
    EXPECT_EQ(UIControl::selfInstance->uIGame->nowlevel, 22);
    EXPECT_FALSE(board.find("victory")->activeInHierarchy())
        << "the last level's victory lies over the board";
}

// On a butterfly-event Tuesday the victory card shows the level's pupae leaving for the butterfly; the
// pupa shares the card with nothing else.
TEST(VictoryCard, ThePupaStandsClearOfEverythingElseOnTheCard) {
    LiveGame game("victory-pupa");
    ASSERT_EQ(game.play("clock 2027-01-05T12:00:00\n"
                        R"(profile {"needGuide": false, "levelProcress": 80, "OpenActivityLevelIndex": 10})"
                        "\nstart\ndismiss\ntap UIHome/btnStarGame\nwait 2\ndismiss\nsolve\nwait 5\n"),
              0)
        << game.errors();
    const UIGame& board = *UIControl::selfInstance->uIGame;
    ASSERT_NE(board.victoryPupa, nullptr);
    ASSERT_TRUE(board.victoryPupa->activeInHierarchy()) << "no event on the card";
    const ScreenBox pupa = onScreen(*board.victoryPupa);
    for (const auto& item : board.victoryPupa->parent()->children()) {
        if (item.get() == board.victoryPupa || !item->activeInHierarchy()) continue;
        EXPECT_FALSE(overlap(pupa, onScreen(*item))) << "the pupa lies over " << item->name();
    }
}

} // namespace
