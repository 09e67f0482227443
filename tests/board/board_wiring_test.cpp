/*
 * Checks that wiring the board joins controller, map and board: asking the map for a level puts
 * its section's theme into the controller, where the board reads it.
 */
#include "board/board_shared.h"
#include "board/board_wiring.h"
#include "board_fixture.h"
#include "foundation/app/ui_control.h"

namespace {

TEST_F(BoardTest, TheControllerHoldsTheThemeOfTheLevelAskedForAndTheBoardReadsIt) {
    write("MapData/Game_leveldata.csv", "h\n1,One,Dawn,FF8800,Leaves_1,dawn_1,995354,324762,FFFFFF,344262\n");
    map->readGameLevelCSV();
    UIControl& control = *this->control;
    // Cleared so that the later check proves the calls below set it again.
    control.gameMap = nullptr;
    board::wireBoard(control, *map, *game, nullptr);
    map->returnLevlInfo(0);
    EXPECT_EQ(control.useLevelSecTitle, "Dawn");
    EXPECT_EQ(control.useImagePath, "dawn_1");
    EXPECT_EQ(control.useImageNextPath, "dawn_1"); // the last section of the last chapter keeps its own
    EXPECT_EQ(board::theme().useParticcaleName, "Leaves_1");
    EXPECT_EQ(control.gameMap, map);
    control.UIStack = {"UIHome", "UIGame"};
    EXPECT_TRUE(UIGame::onTop());
    control.UIStack.pop_back();
    EXPECT_FALSE(UIGame::onTop());
}

} // namespace
