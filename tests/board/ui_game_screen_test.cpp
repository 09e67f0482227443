#include "board/block.h"
#include "board/board_pieces.h"
#include "board/game_letter.h"
#include "board/game_map.h"
#include "board/ui_game.h"
#include "board_screen_fixture.h"
#include "engine/anim/animator.h"
#include "engine/render/painter.h"
#include "engine/render/window.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "foundation/local_store.h"
#include "foundation/player/game_user.h"
#include "foundation/touch_base.h"
#include "platform/memory_preferences.h"
#include "services/analytics/analytics_sink.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

namespace {

TEST_F(BoardScreen, APointerSwipeOverTheWheelFindsTheWord) {
    swipe("CAT");
    EXPECT_EQ(game->operaAnswer, (std::vector<std::string>{"CAT"}));
    EXPECT_EQ(game->missingAnswers(), (std::vector<std::string>{"CAR"}));
    swipe("CAR");
    EXPECT_EQ(game->gameState, UIGame::GameState::victory);
}

TEST_F(BoardScreen, TheBoardDrawsFoundLettersOnTilesOfTheLevelColour) {
    swipe("CAT");
    for (int i = 0; i < 60; ++i)
        frame();
    engine::Window window({"board", screenSize, true, false});
    engine::Painter painter(scene, window.renderer());
    painter.paint();
    const std::string file = ::testing::TempDir() + "board.png";
    ASSERT_TRUE(window.renderer().savePng(file));
    Block& solved = *game->blocks[2];
    EXPECT_EQ(solved.Bg->color, (engine::Color{0xf0 / 255.0f, 0x6a / 255.0f, 0x4f / 255.0f, 1}));
    EXPECT_EQ(solved.Answer->text(), "T");
}

TEST_F(BoardScreen, VictoryRestsUntilNextAndOnePressStartsTheFollowingLevel) {
    analytics::RecordingSink sink;
    analytics::setSink(&sink);
    swipe("CAT");
    swipe("CAR");
    ASSERT_EQ(game->gameState, UIGame::GameState::victory);
    game->btnNextClick(); // before the timeline allows it
    for (int i = 0; i < 180; ++i)
        frame();
    EXPECT_TRUE(game->blocks.empty()); // the cells have left
    ASSERT_TRUE(game->victoryPanel->activeInHierarchy());
    EXPECT_EQ(game->VictoryText->text(), "LEVEL 1 COMPLETE");
    EXPECT_EQ(game->btnNextText->text(), "LEVEL 2");
    ASSERT_TRUE(game->NextCanClick);
    EXPECT_EQ(game->uigameAni->speed(), 0);
    EXPECT_FALSE(game->wheelTakesInput());
    ASSERT_EQ(game->advanceButton(), game->btnNext);
    tap(centre(*game->btnNext));
    tap(centre(*game->btnNext));
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_EQ(std::count_if(sink.calls.begin(), sink.calls.end(),
                            [](const analytics::Call& c) { return c.name == "victory_into_next"; }),
              1);
    EXPECT_EQ(game->uigameAni->speed(), 1);
    EXPECT_EQ(game->nowlevel, 1);
    EXPECT_EQ(game->gameState, UIGame::GameState::Play);
    EXPECT_EQ(game->missingAnswers(), (std::vector<std::string>{"DOG"}));
    EXPECT_TRUE(game->wheelTakesInput());
    EXPECT_EQ(game->advanceButton(), nullptr);
    EXPECT_FALSE(game->victoryPanel->activeInHierarchy());
    analytics::setSink(nullptr);
}

TEST_F(BoardScreen, TheRocketButtonFliesRingsThatRevealTheirCells) {
    swipe("CAT");
    engine::Node* button = canvas->node().find("UIGame/btnRock");
    ASSERT_NE(button, nullptr);
    tap(centre(*button));
    EXPECT_TRUE(game->RocketTrans->activeSelf());
    for (int i = 0; i < 300 && game->gameState != UIGame::GameState::victory; ++i)
        frame();
    // The two open cells were the last ones.
    ASSERT_EQ(game->gameState, UIGame::GameState::victory);
    EXPECT_EQ(game->blocks[4]->returnType(), Block::Revealed);
    EXPECT_EQ(game->blocks[5]->returnType(), Block::Revealed);
}

TEST_F(BoardScreen, FoundLettersFlyIntoTheirCellsAndOnlyThenShow) {
    swipe("CAT");
    EXPECT_EQ(flying, 3);
    EXPECT_EQ(game->blocks[2]->Answer->text(), ""); // in the data at once, on screen when it lands
    EXPECT_TRUE(game->blocks[2]->isRight());
    for (int i = 0; i < 60; ++i)
        frame();
    EXPECT_EQ(flying, 0);
    EXPECT_EQ(game->blocks[2]->Answer->text(), "T");
    EXPECT_EQ(game->lastOperaStr, "CAT");
}

} // namespace
