#include "board/block.h"
#include "board/ui_game.h"
#include "cloud/ui_side_bubble_tip.h"
#include "cloud_road.h"
#include "engine/render/fonts.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/app/ui_control.h"
#include "journey.h"
#include "live_game.h"
#include "quote/ui_quote_game.h"
#include "screens/ui_home.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

std::vector<json> storedRecords(const Journey& journey) {
    std::ifstream file(journey.folder() / "data" / "analytics.jsonl");
    std::vector<json> records;
    for (std::string line; std::getline(file, line);)
        records.push_back(json::parse(line, nullptr, false));
    return records;
}

// The device's first start is reported once: later launches on the same data folder send it again,
// and the service keeps only the first.
TEST(FirstEvents, TwoLaunchesOnOneDataFolderRecordNewDeviceOnce) {
    Journey journey("first-events");
    const std::string launch = "start\nwait 1\n";
    ASSERT_EQ(journey.play(launch), 0) << journey.errors();
    ASSERT_EQ(journey.play(launch), 0) << journey.errors();
    int newDevice = 0, gameStarts = 0;
    for (const json& record : storedRecords(journey)) {
        if (record.value("name", "") == "new_device") {
            ++newDevice;
            EXPECT_EQ(record["kind"], "first");
        }
        if (record.value("name", "") == "af_star_game") ++gameStarts;
    }
    EXPECT_EQ(newDevice, 1);
    EXPECT_EQ(gameStarts, 2) << "plain events of each launch are all kept";
}

bool opens(const json& dump, const std::string& dialog) {
    const auto& open = dump["open"];
    return std::find(open.begin(), open.end(), dialog) != open.end();
}

// Past the last level there is nothing to start: home says so, its button leads to the level select at
// the last section instead of flashing an empty board, and the select keeps every chapter open.
TEST(RoadEnd, WinningTheLastLevelEndsOnHomeWithTheLevelSelectBehindItsButton) {
    LiveGame game("road-end");
    ASSERT_EQ(game.play(R"(profile {"needGuide": false, "levelProcress": 20895, "levelPage": 221, )"
                        R"("levelPageItemIndex": 4})"
                        "\nstart\ndismiss\nplay 1\ndismiss\ndump\n"),
              0)
        << game.errors();
    const engine::Text* label = UIControl::selfInstance->uIHome->levelText;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "ALL DONE");

    ASSERT_EQ(game.play("tap UIHome/btnStarGame\nwait 0.1\ndump\nwait 1\ndump\n"), 0) << game.errors();
    std::vector<json> dumps;
    std::istringstream lines(game.output());
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{")) dumps.push_back(json::parse(line));
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_EQ(dumps[0]["profile"]["levelProcress"], 20896);
    EXPECT_EQ(dumps[0]["stack"], json::array({"UIHome"}));
    EXPECT_EQ(dumps[0]["profile"]["levelPage"], 221) << "the select stays on the last chapter";
    EXPECT_EQ(dumps[0]["profile"]["levelPageItemIndex"], 4);
    for (std::size_t i = 1; i < dumps.size(); ++i) {
        EXPECT_EQ(dumps[i]["stack"], json::array({"UIHome", "UILevel"})) << i;
        EXPECT_FALSE(opens(dumps[i], "UIGame")) << i;
        EXPECT_FALSE(opens(dumps[i], "UITheme")) << i;
        for (const json& event : dumps[i]["events"])
            EXPECT_NE(event["name"], "game_start") << i;
    }
}

// A node's rectangle in window pixels, y down.
struct Span {
    float left, top, right, bottom;
    bool overlaps(const Span& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

Span spanOf(const engine::Node& node) {
    const engine::Canvas& canvas = *engine::Canvas::of(node);
    const engine::Rect r = node.localRect();
    const glm::vec2 a = canvas.toScreen(node, r.min), b = canvas.toScreen(node, r.max);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::string noticeOn(int level) {
    const std::string n = std::to_string(level);
    return "clock 2027-01-07T12:00:00\nprofile {\"needGuide\": false, \"levelProcress\": " + n +
           ", \"shouldShowLevelUpNotice\": true, \"noticeTag\": 3, \"noticeLevel\": " + n +
           ", \"noticeState\": -1, \"lastIndex_MonthWorld\": 2150, \"targetIndex_MonthWorld\": 150, "
           "\"lastLoginMonth\": \"2027:1\"}\n" +
           kCloudOn + "\nstart\ndismiss\ntap UIHome/btnStarGame\nwait 2\n";
}

// The monthly rise bubble shows while the board is played: on phones, tall phones and tablets, with a
// board of a few cells and one that fills its area, it covers none of them.
TEST(RankRiseBubble, CoversNoCellOnPhoneTallPhoneAndTablet) {
    for (const auto& size : {std::pair{540, 960}, std::pair{540, 1170}, std::pair{768, 1024}}) {
        for (const int level : {40, 15000}) {
            const std::string where = std::to_string(size.second) + " level " + std::to_string(level);
            LiveGame game("bubble-" + std::to_string(size.second) + "-" + std::to_string(level), size);
            ASSERT_EQ(game.play(noticeOn(level)), 0) << where << game.errors();
            const UISideBubbleTip& tip = *UIControl::selfInstance->uISideBubbleTip;
            const UIGame& board = *UIControl::selfInstance->uIGame;
            for (auto answers = game.host().missingAnswers(); !answers.empty() && !tip.node().activeSelf();
                 answers = game.host().missingAnswers())
                ASSERT_EQ(game.play("swipe " + answers.front() + "\nwait 0.3\n"), 0)
                    << where << game.errors();
            ASSERT_TRUE(tip.node().activeSelf()) << where;
            ASSERT_EQ(game.play("wait 0.5\n"), 0) << where << game.errors(); // opened in full
            const Span bubble = spanOf(*tip.bubbleSlot->find("bubble"));
            const Span close = spanOf(tip.btnClose->node());
            int cells = 0;
            for (const Block* cell : board.blocks) {
                if (!cell->node().activeInHierarchy()) continue;
                ++cells;
                const Span span = spanOf(cell->node());
                EXPECT_FALSE(bubble.overlaps(span) || close.overlaps(span))
                    << where << " " << cell->node().path();
            }
            EXPECT_GT(cells, 0) << where;
        }
    }
}

// The space between the inked boxes of two neighbouring characters of a laid-out text, as a share of
// their size.
float inkGap(const engine::TextLayout& layout, std::size_t a) {
    const engine::LaidChar& left = layout.chars[a];
    const engine::LaidChar& right = layout.chars[a + 1];
    const auto box = [](const engine::LaidChar& c) {
        engine::Font* font = engine::Fonts::shared().get(c.family, c.style, c.size);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (font) TTF_GlyphMetrics32(font->raw(), c.codepoint, &minX, &maxX, &minY, &maxY, &advance);
        return std::pair{c.pen.x + static_cast<float>(minX), c.pen.x + static_cast<float>(maxX)};
    };
    return (box(right).first - box(left).second) / static_cast<float>(left.size);
}

// The quote title's number reads as one: the face's open 4 left the figure after it a word space
// apart ("QUOTE 14 41"). Two 4s' crossbars still keep clear of each other.
TEST(QuoteTitle, TheFigureAfterAFourStandsCloseWithoutTouching) {
    LiveGame game("quote-title");
    ASSERT_EQ(game.play(R"(profile {"needGuide": false, "levelProcress": 8000, "quoteNeedGuide": false, )"
                        R"("quoteLevelProcess": 1440, "quoteUnlockLevelCount": 1800})"
                        "\nstart\ndismiss\ntap btnShowQuote\nwait 2\n"),
              0)
        << game.errors();
    const engine::Text& title = *UIControl::selfInstance->uiQuoteGame->levelText;
    ASSERT_EQ(title.text(), "QUOTE 1441");
    const engine::TextLayout& layout = title.layout();
    ASSERT_EQ(layout.chars.size(), 10u);
    // Of the size: the widest the face leaves between two figures that are not a 4.
    constexpr float kFigureGap = 0.11f;
    for (const std::size_t four : {7u, 8u})
        EXPECT_LE(inkGap(layout, four), kFigureGap) << "after the 4 at " << four;
    EXPECT_GE(inkGap(layout, 7), 0.0f) << "the two crossbars touch";
}

} // namespace
