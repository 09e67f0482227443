#include "board/ui_game.h"
#include "engine/ui/canvas.h"
#include "engine/ui/list_view.h"
#include "foundation/app/ui_control.h"
#include "live_game.h"
#include "screens/level_items.h"
#include "screens/ui_level.h"

#include <gtest/gtest.h>

namespace {

constexpr int kLastChapter = 221;
constexpr int kFlicks = 150; // far more than the 222 chapters need either way
const std::string kFlickUp = "drag UILevel/scrollRect 0 -400\nwait 0.2\n";
const std::string kFlickDown = "drag UILevel/scrollRect 0 400\nwait 0.2\n";

engine::ListView& list() {
    return *UIControl::selfInstance->uILevel->scrollRect;
}

// A press and release on the node's centre, as a finger would.
void press(LiveGame& game, const engine::Node& node) {
    const glm::vec2 at = engine::Canvas::of(node)->screenCenterOf(node);
    game.host().pointerDown({at.x, at.y});
    game.host().pointerUp({at.x, at.y});
    ASSERT_EQ(game.play("wait 1\n"), 0) << game.errors();
}

// Flicks until `reached` holds, or the flicks run out; false then.
bool flickUntil(LiveGame& game, const std::string& flick, const std::function<bool()>& reached) {
    for (int i = 0; i < kFlicks && !reached(); ++i) {
        if (game.play(flick) != 0) return false;
    }
    return reached();
}

// A player at the game's last level scrolls the whole list up and down again by finger, then replays a
// level of the last chapter.
TEST(LevelSelect, ScrollsEveryChapterByFingerAndOpensALevelOfTheLast) {
    LiveGame game("level-select");
    ASSERT_EQ(game.play(R"(profile {"needGuide": false, "levelProcress": 20895, "levelPage": 221, )"
                        R"("levelPageItemIndex": 4})"
                        "\nstart\nwait 1\ndismiss\ntap btnLevel\nwait 1\n"),
              0)
        << game.errors();
    ASSERT_EQ(list().itemCount(), 222);
    EXPECT_EQ(list().lowestShownIndex(), kLastChapter) << "opens at the player's chapter";

    ASSERT_TRUE(flickUntil(game, kFlickDown, [] { return list().firstShownIndex() == 0; })) << game.errors();
    ASSERT_TRUE(flickUntil(game, kFlickUp, [] { return list().lowestShownIndex() == kLastChapter; }))
        << game.errors();
    ASSERT_EQ(game.play(kFlickUp + kFlickUp + "wait 1\n"), 0) << game.errors(); // to the very end

    engine::Node* row = list().shownRow(kLastChapter);
    ASSERT_NE(row, nullptr);
    auto* chapter = row->get<ListItem8>();
    EXPECT_FALSE(chapter->mIsExpand) << "a row scrolled back in is bound collapsed";
    press(game, chapter->listItem9s[3]->node());
    ASSERT_TRUE(chapter->mIsExpand);
    ListItem10* cell = chapter->listItem10s[0];
    ASSERT_TRUE(cell->node().activeInHierarchy());
    const int level = cell->LevelIndex;
    EXPECT_GT(level, chapter->data->minLevel);
    EXPECT_LT(level, 20895);

    press(game, cell->node());
    ASSERT_EQ(game.play("wait 2\n"), 0) << game.errors();
    const auto& stack = UIControl::selfInstance->UIStack;
    ASSERT_FALSE(stack.empty());
    EXPECT_EQ(stack.back(), "UIGame");
    EXPECT_EQ(UIControl::selfInstance->uIGame->nowlevel, level);
}

} // namespace
