#include "board/ui_game.h"
#include "cloud/ui_delete_confirm_delete_data.h"
#include "cloud/ui_pvp.h"
#include "engine/ui/canvas.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "foundation/player/game_user.h"
#include "journey.h"
#include "live_game.h"
#include "quote/ui_quote_game.h"
#include "quote/ui_quote_top.h"
#include "screens/ui_level.h"
#include "screens/ui_top.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <numeric>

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

// The contest's prize chest shows only what the final place won, each line of prizes centred under the
// chest, so that a place without rockets or bees leaves no gap where they would stand.
TEST(ContestPrize, ShowsEachPlacesPrizesInCentredLines) {
    struct Place {
        const char* profile;
        std::size_t prizes;
    };
    const Place places[] = {
        {R"("lastSpellIndex": 0, "rocketGiftNum": 2, "hammerGiftNum": 3, "hintGiftNum": 5, )"
         R"("beeGiftNum": 10, "coinGiftNum": 500)",
         5},
        {R"("lastSpellIndex": 1, "hammerGiftNum": 2, "hintGiftNum": 3, "beeGiftNum": 5, "coinGiftNum": 300)",
         4},
        {R"("lastSpellIndex": 3, "hintGiftNum": 2, "coinGiftNum": 100)", 2},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.profile);
        LiveGame game("contest-prize");
        ASSERT_EQ(game.play(std::string(R"(profile {"needGuide": false, "levelProcress": 40, )"
                                        R"("shouldShowSpellEndPoster": true, )") +
                            place.profile + "}\nstart\nwait 2\ntap UIPVP_PostEnd/Continue_Btn\nwait 2.5\n"),
                  0)
            << game.errors();
        const UIPVP_Reawards& prize = *UIControl::selfInstance->uIPVP_Reawards;
        ASSERT_TRUE(prize.node().activeInHierarchy());
        const float centre =
            onScreen(*prize.rectTransform).min.x / 2 + onScreen(*prize.rectTransform).max.x / 2;
        std::map<int, std::vector<float>> lines; // the shown prizes' centres by line
        for (const engine::Node* item :
             {prize.rocketObj, prize.hammerObj, prize.hintObj, prize.beeObj, prize.bundleCoin}) {
            if (!item->activeInHierarchy()) continue;
            const ScreenBox box = onScreen(*item);
            lines[static_cast<int>(box.min.y + box.max.y) / 2].push_back((box.min.x + box.max.x) / 2);
        }
        std::size_t shown = 0;
        for (const auto& [line, xs] : lines) {
            shown += xs.size();
            const float middle = std::accumulate(xs.begin(), xs.end(), 0.0f) / static_cast<float>(xs.size());
            EXPECT_NEAR(middle, centre, 2) << "a gap in the line at " << line;
        }
        EXPECT_EQ(shown, place.prizes);
    }
}

// A player of the first chapter opens level select on it, under the screen's "LEVELS" heading.
TEST(LevelSelectHeading, ShowsAboveTheFirstChapterWhenTheListOpensThere) {
    LiveGame game("level-heading");
    ASSERT_EQ(game.play(R"(profile {"needGuide": false, "levelProcress": 5})"
                        "\nstart\ndismiss\ntap btnLevel\nwait 1.5\n"),
              0)
        << game.errors();
    const UILevel& level = *UIControl::selfInstance->uILevel;
    ASSERT_TRUE(level.LevelTitleName->activeInHierarchy());
    const ScreenBox heading = onScreen(*level.LevelTitleName);
    const ScreenBox view = onScreen(level.scrollRect->node());
    EXPECT_GE(heading.min.y, view.min.y) << "the heading lies above the list's view";
    EXPECT_LE(heading.max.y, view.max.y);
}

// The quote screen's coin bar, like the board's, keeps its digits clear of its coin.
TEST(QuoteCoinBar, KeepsItsDigitsClearOfTheCoin) {
    LiveGame game("quote-coin-bar");
    ASSERT_EQ(game.play(R"(profile {"needGuide": false, "levelProcress": 40, "quoteLevelProcess": 5, )"
                        R"("quoteNeedGuide": false, "GameMoney": 12345})"
                        "\nstart\ndismiss\ntap UIHome/btnShowQuote\nwait 2\n"),
              0)
        << game.errors();
    const UIQuoteTop& bar = *UIControl::selfInstance->uiQuoteGame->quoteTop;
    ASSERT_TRUE(bar.CoinBar->activeInHierarchy());
    EXPECT_EQ(bar.moneyText->text(), "12345");
    const auto first = bar.moneyText->characterQuad(0);
    ASSERT_TRUE(first.has_value());
    const engine::Canvas& canvas = *engine::Canvas::of(bar.moneyText->node());
    const float digitsStart = canvas.toScreen(bar.moneyText->node(), first->min).x;
    EXPECT_GT(digitsStart, onScreen(*bar.CoinBar->child("coin")).max.x) << "the digits start under the coin";
}

// The last step of deleting counts down to the deletion: its title says the data is being deleted, while
// the player's progress is still there.
TEST(DeleteCountdown, IsTitledForTheDeletionToCome) {
    LiveGame game("delete-countdown");
    ASSERT_EQ(game.play(R"(profile {"needGuide": false, "levelProcress": 40})"
                        "\nstart\ndismiss\ntap UIHome/btnSetting\nwait 1\ntap UIOptions/btnQuit\nwait 1\n"
                        "tap UIDeleteConfirm/btnYes\nwait 1\ntap UIDeleteConfirmYES/btnOK\nwait 1.5\n"),
              0)
        << game.errors();
    const engine::Node& countdown = UIControl::selfInstance->uIDeleteConfirmDeleteData->node();
    ASSERT_TRUE(countdown.activeInHierarchy());
    EXPECT_EQ(countdown.find("panel/title/text/label")->get<engine::Text>()->text(), "DELETING DATA");
    EXPECT_EQ(GameUser::Instance().levelProcress, 40) << "the data is not gone yet";
}

} // namespace
